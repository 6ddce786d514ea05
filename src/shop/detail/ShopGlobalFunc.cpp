/*
 * Loads item models onto the player's character and fills the item information panels used outside
 * the shop's own popups. A preview and the return to the worn items take the same path: the item
 * ID is turned into a model name, checked, and handed to the asset loader through Load. Load
 * passes the body part and the character in shared fields of SharedObject2, so these must be set
 * before the loader is started. The information panels use the helpers of ShopDetailPopups and,
 * like them, pass the stats through CCharacterStatusInfo::Operand.
 */
#include "shop/detail/ShopGlobalFunc.h"

#include "character/stats/CCharacterStatusInfo.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IAssetLoading.h"
#include "core/interfaces/IGameData.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "data/tables/ReadPackageItemIcon.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shop/detail/ShopDetailPopups.h"
#include "shop/scene/MyShopDetailInfo.h"

using engine::GameObject;

namespace {

// The character of the player's gender; none for any other gender.
GameObject* Character() {
  // A gender other than "M" or "F" gives null without a message, while a known gender whose
  // character is not in the scene is logged. Load treats both as nothing to do.
  const std::string& gender = SharedObject2::GetInstance()->CharacterGender;
  const char* name = gender == "M" ? "base_m" : gender == "F" ? "base_w" : nullptr;
  if (!name) return nullptr;
  GameObject* character = GameObject::Find(name);
  if (!character)
    engine::Log::Warning(std::string("shop preview: no character ") + name + "; nothing loaded");
  return character;
}

bool KnownScheme() {
  const auto scheme = SharedObject2::GetInstance()->ResourceScheme();
  return scheme == ResourceManagementScheme::ASSETBUNDLE || scheme == ResourceManagementScheme::RESOURCES;
}

// A model name from the item tables names one file of the character's folder: nothing else loads.
bool OneSegment(const std::string& model, const std::string& itemId) {
  // An empty name is refused too, so an item for which the tables give no model ends here.
  // "rod_01" passes, "rods/rod_01" does not, and ".." is refused anywhere in the name, even in
  // "rod..01".
  if (!model.empty() && model.find('/') == std::string::npos && model.find('\\') == std::string::npos &&
      model.find("..") == std::string::npos)
    return true;
  engine::Log::Warning("shop preview: the model \"" + model + "\" of \"" + itemId +
                       "\" is not a file name; nothing loaded");
  return false;
}

// The two fields the loader reads when it starts are set right before its call.
void Load(BodyPart part, const std::string& model, const std::string& itemId) {
  // The checks come before the shared fields are touched, so a refused load leaves the body part
  // and actor of the previous one in place.
  if (!KnownScheme() || !OneSegment(model, itemId)) return;
  GameObject* character = Character();
  if (!character) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  // The next call overwrites both fields, and ReturnWornCostume can make three calls in a row.
  // This works because the loader reads them as it starts; reading them later would put each model
  // on the last part.
  so.selectBodyPart = part;
  so.ins_actor = character;
  Subsystems::Get<IAssetLoading>().SetCoroutineFuntion("Character", model, -1, 0);
}

}  // namespace

void ShopGlobalFunc::SetEquipItemPreViewInShop(const std::string& rodID) {
  Load(BodyPart::Rod, Subsystems::Get<IGameData>().Get3DEquip(rodID), rodID);
}

void ShopGlobalFunc::SetCostumItemPreViewInShop(const std::string& itemName, const std::string& parts) {
  // Rod serves here as the mark for "no costume category", as it is no costume part. Parts "5"
  // gives Hair, whereas "8" ends at the return below and loads nothing.
  const BodyPart part = parts == "5"   ? BodyPart::Hair
                        : parts == "6" ? BodyPart::Upper
                        : parts == "7" ? BodyPart::Pants
                                       : BodyPart::Rod;
  if (part == BodyPart::Rod) return;
  Load(part, Subsystems::Get<IGameData>().Get3DCostume(itemName), itemName);
}

void ShopGlobalFunc::ReturnWornRod() {
  if (!equipSelectInfo::mRodID.empty()) SetEquipItemPreViewInShop(equipSelectInfo::mRodID);
}

void ShopGlobalFunc::ReturnWornCostume() {
  // Each part is looked at alone: with only an upper worn, a single load for "6" is made. An empty
  // name skips its part.
  if (!cosSelectInfo::mHairName.empty()) SetCostumItemPreViewInShop(cosSelectInfo::mHairName, "5");
  if (!cosSelectInfo::mUpperName.empty()) SetCostumItemPreViewInShop(cosSelectInfo::mUpperName, "6");
  if (!cosSelectInfo::mPantsName.empty()) SetCostumItemPreViewInShop(cosSelectInfo::mPantsName, "7");
}

namespace {

// The item information popup outside the shop: its camera shown; the lucky machine offers no buying.
GameObject* InfoPopup() {
  GameObject* root = scenelookup::Required("Popup_Item_Info");
  GameObject* target = root ? scenelookup::Required(*root, "Camera/Anchor/Panel_Package_popup3") : nullptr;
  if (!target) return nullptr;
  // The panel is looked up before the camera is switched on, so a scene without it does not end up
  // with an open but empty popup.
  scenelookup::SetActive(*root, "Camera", true);
  if (SharedObject2::GetInstance()->currentScene == "Scene_luck") {
    for (const char* child : {"Button_buy", "Buy_value"})
      if (GameObject* obj = target->Child(child)) obj->SetActive(false);
  }
  return target;
}

GameObject* PackageInfoPanel() {
  GameObject* target =
      scenelookup::Required("UI Root (Package)", "Camera/Anchor/Panel_Package/Panel_Package_ItemInfo");
  if (target) target->SetActive(true);
  return target;
}

}  // namespace

void ShopGlobalFunc::SetItemDetailInfo(const MyShopDetailInfo& info, bool packageDetail) {
  using engine::TextOrEmpty;
  // The two targets share the item block's name but differ in their other children, hence the
  // branches on packageDetail below. PackageInfoPanel also activates its panel, even if the block
  // is then missing.
  GameObject* target = packageDetail ? PackageInfoPanel() : InfoPopup();
  GameObject* block = target ? scenelookup::Required(*target, "Myinfo_itemblock_supply") : nullptr;
  if (!block) return;
  const std::string grade = TextOrEmpty(info.Grade);
  const bool supply = shopdetail::IsSupply(info.m_Parts);
  scenelookup::SetLabel(*block, "LabelItemName", TextOrEmpty(info.KName));
  scenelookup::SetLabel(*block, "LabelNowLv", TextOrEmpty(info.NeedLV));
  // The package panel gets the durability numbers: MaxDur 50 reads 50 / 50, and for a supply the
  // same field stands alone in DurSlash. The popup gets only the heading of that row.
  if (packageDetail) {
    scenelookup::SetActive(*target, "PanelDur/MaxDur", !supply);
    scenelookup::SetActive(*target, "PanelDur/NowDur", !supply);
    if (supply) {
      scenelookup::SetLabel(*target, "PanelDur/DurSlash", TextOrEmpty(info.MaxDur));
    } else {
      scenelookup::SetLabel(*target, "PanelDur/MaxDur", TextOrEmpty(info.MaxDur));
      scenelookup::SetLabel(*target, "PanelDur/NowDur", TextOrEmpty(info.MaxDur));
      scenelookup::SetLabel(*target, "PanelDur/DurSlash", "/");
    }
  } else {
    scenelookup::SetLabel(*target, "PanelDur/durname", CConvertKorean::GetText(supply ? "89" : "88"));
  }
  // The icon follows the session's current item and not `info`, so currentItemID has to be set to
  // the same item before this call.
  GlobalFunc::SetIcon(block, SharedObject2::GetInstance()->currentItemID, "0");
  if (packageDetail) {
    shopdetail::SetSprite(*block, "Sprite (itembox_normal)", GlobalFunc::GetGradeIconByGrade(grade));
  } else {
    scenelookup::SetLabel(*target, "Panelrare/Label_rare", GlobalFunc::GetGradeNameByGrade(grade));
    shopdetail::SetSprite(*block, "Panel/Box", GlobalFunc::GetGradeIconByGrade(grade));
  }
  shopdetail::SetSprite(*block, "SpriteGrade", GlobalFunc::GetGradeDetailIconByGrade(grade));
  // ShowDetailInfo takes no stats as arguments; they reach it through the operand, which must
  // therefore be filled first.
  shopdetail::CopyStats(info);
  GameObject* stat = scenelookup::Required(*target, "Window Root1/UIPanel (Clipped View)/UIGrid/STAT");
  GameObject* text = scenelookup::Required(*target, "Window Root1/UIPanel (Clipped View)/UIGrid/TEXT");
  if (stat && text) CCharacterStatusInfo::ShowDetailInfo(*stat, *text);
}

void ShopGlobalFunc::SetPackageIconByPackageProdID(GameObject& packageObj, const std::string& packageProdID) {
  for (const char* child :
       {"ItemRod", "ItemFloat", "ItemFishinggut", "ItemGbait", "ItemBait", "ItemHair", "ItemUpper",
        "ItemPants", "ItemAccessory", "ItemPackage", "ItemSkill", "ItemCoupon"})
    scenelookup::SetActive(packageObj, child, false);
  // The pictures are already hidden at this point, so a package without an icon in the table ends
  // with none of them shown.
  const std::string icon = ReadPackageItemIcon::GetPackageIconByPackageProdID(packageProdID);
  if (icon.empty()) return;
  scenelookup::SetActive(packageObj, "ItemPackage", true);
  shopdetail::SetSprite(packageObj, "ItemPackage", icon);
}
