/*
 * Shows an owned item in the shop's single-item panel. MyEquipItemDetailInfo derives the kind from
 * the shared g_ClickPeanlName, sets m_IsSupply and the name, and calls SetSingleDetailInfo, which
 * uses that flag to choose between DrawSupply and DrawEquipment. The data come from static
 * records, MySupplyItemDetailInfo for supplies and CMyItemDetailInfo for the rest, so the matching
 * record must be filled beforehand. The drawing step prepares the shared stat figures before the
 * STAT and TEXT parts are drawn.
 */
#include "shop/detail/OwnedItemDetail.h"

#include "character/detail/DetailWidgets.h"
#include "character/detail/MySupplyItemDetailInfo.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IUpgrade.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/CMyItemDetailInfo.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "shop/detail/ShopDetailPopups.h"
#include "shop/scene/CMyShopManager.h"

using engine::GameObject;
using engine::TextOrEmpty;

namespace shopdetail {
namespace {

// Relative to "UI/PanelItemList", not to the single-item panel that the other paths start from.
constexpr const char* kSynthStar = "Panel_Package_popup3/Myinfo_itemblock_supply/Sprite (Icon_Synth_Star)";

enum class SlotKind { None, Equip, Costume, Supply };

// Names are matched exactly, case included. Any other name gives None, for which
// MyEquipItemDetailInfo draws no item.
SlotKind KindOf(const std::string& slot) {
  if (slot == "Rod" || slot == "Float") return SlotKind::Equip;
  if (slot == "Hair" || slot == "Upper" || slot == "Pants" || slot == "Acc") return SlotKind::Costume;
  if (slot == "FishingGut" || slot == "Bait" || slot == "GBait") return SlotKind::Supply;
  return SlotKind::None;
}

// An owned item at 3 or less wears out soon; a durability that is no whole number shows no mark.
bool NeedsRepair(const std::string& dur) {
  const std::optional<std::int32_t> value = engine::TryParseInt32(dur);
  if (!value) {
    engine::Log::Warning("shop: the owned item's durability \"" + dur +
                         "\" is not a whole number; the repair mark stays hidden");
    return false;
  }
  // A durability of "3" shows the mark and "4" does not.
  return *value <= 3;
}

// A supply has no durability: both figures are hidden and the slash label between them carries the
// quantity instead.
void DrawSupply(CMyShopManager& shop, GameObject& panel, GameObject& obj) {
  using S = MySupplyItemDetailInfo;
  scenelookup::SetLabel(panel, "PanelDur/durname", CConvertKorean::GetText("89"));
  scenelookup::SetActive(panel, "PanelDur/MaxDur", false);
  scenelookup::SetActive(panel, "PanelDur/NowDur", false);
  // A quantity of "-1" is replaced by the text with key "14"; any other, such as "25", is shown as
  // received.
  scenelookup::SetLabel(panel, "PanelDur/DurSlash",
                        S::m_Qty == "-1" ? CConvertKorean::GetText("14") : TextOrEmpty(S::m_Qty));
  scenelookup::SetLabel(obj, "LabelNowLv", TextOrEmpty(S::m_ReqLev));
  scenelookup::SetActive(shop.m_GrowItem, "m_GrowItem", false);
  scenelookup::SetActive(shop.m_NoGrowItem, "m_NoGrowItem", true);
  // A reference to shared state: these writes replace the figures of whichever item was shown
  // before.
  SStatusInfo& o = CCharacterStatusInfo::Operand;
  o.Atk = S::m_Atk;
  o.m_ReelSpeed = S::m_ReelSpeed;
  o.m_TensionRecovery = S::m_TensionRecovery;
  o.m_FishTime = S::m_FishTime;
  o.Cri_Per = S::m_CriPer;
  o.Gold_Per = S::m_GoldPer;
  o.Exp_Per = S::m_ExpPer;
  o.m_ItemDesc = S::m_Desc;
  o.m_Ability = S::m_Ability;
  // The same block also serves equipment, which may have left the repair mark on.
  scenelookup::SetActive(obj, "Icon_repair", false);
}

void DrawEquipment(CMyShopManager& shop, GameObject& panel, GameObject& obj) {
  using D = CMyItemDetailInfo;
  scenelookup::SetLabel(panel, "PanelDur/durname", CConvertKorean::GetText("88"));
  // Switched on again and the "/" restored, because DrawSupply hides both figures and writes its
  // quantity over the slash.
  scenelookup::SetActive(panel, "PanelDur/MaxDur", true);
  scenelookup::SetActive(panel, "PanelDur/NowDur", true);
  scenelookup::SetLabel(panel, "PanelDur/DurSlash", "/");
  scenelookup::SetLabel(obj, "LabelNowLv", D::mRequireLV);
  scenelookup::SetActive(obj, "Icon_repair", NeedsRepair(D::mDur));
  scenelookup::SetLabel(panel, "PanelDur/MaxDur", D::mMaxDur);
  scenelookup::SetLabel(panel, "PanelDur/NowDur", D::mDur);
  if (GameObject* button = scenelookup::Required(panel, "Button_maxupgrade")) {
    const bool grows = D::m_GrowOrEncht == "G";
    button->SetActive(grows);
    // Takes the name from shop.m_ItemKorName, so the caller has to set that before drawing.
    if (grows) Subsystems::Get<IUpgrade>().SetMaxGrowthButton(*button, D::mId, shop.m_ItemKorName, D::mGrade);
  }
  // Equipment gets its stat figures through this call, where DrawSupply copies them field by
  // field; either way it happens before ShowDetailInfo.
  CCharacterStatusInfo::OperandFromOwnedItem();
}

}  // namespace

// Draws into obj, the item block inside the panel. m_IsSupply must already match the record that
// holds the item, since it alone decides which record the id, grade and figures are read from.
void SetSingleDetailInfo(CMyShopManager& shop, GameObject& obj) {
  GameObject* panel = scenelookup::Required(shop.m_ItemDetailSingleItem, "m_ItemDetailSingleItem");
  if (!panel) return;
  std::string id, grade;
  if (shop.m_IsSupply) {
    DrawSupply(shop, *panel, obj);
    id = TextOrEmpty(MySupplyItemDetailInfo::m_ItemID);
    grade = TextOrEmpty(MySupplyItemDetailInfo::m_ItemGrade);
  } else {
    DrawEquipment(shop, *panel, obj);
    id = CMyItemDetailInfo::mId;
    grade = CMyItemDetailInfo::mGrade;
  }
  GlobalFunc::SetIcon(&obj, id, "0");
  SetSprite(obj, "SpriteGrade", GlobalFunc::GetGradeDetailIconByGrade(grade));
  SetSprite(obj, "Panel/Box", GlobalFunc::GetGradeIconByGrade(grade));
  // The rarity label sits beside the block, not in it, so it is reached through the parent; a
  // block without a parent skips it.
  if (GameObject* parent = obj.parent())
    scenelookup::SetLabel(*parent, "Panelrare/Label_rare", GlobalFunc::GetGradeNameByGrade(grade));
  GameObject* grid = scenelookup::Required(shop.m_SingleItemGrid, "m_SingleItemGrid");
  GameObject* stat = grid ? scenelookup::Required(*grid, "STAT") : nullptr;
  GameObject* text = grid ? scenelookup::Required(*grid, "TEXT") : nullptr;
  // Both parts are needed for the stats; if either is missing, the icon, grade and durability
  // drawn above stay.
  if (!stat || !text) return;
  CCharacterStatusInfo::InitDetailInfo(*stat, *text);
  CCharacterStatusInfo::ShowDetailInfo(*stat, *text);
}

// Expects g_ClickPeanlName to name the clicked slot and that slot's item record to be filled.
// Without the panel it returns with nothing changed.
void MyEquipItemDetailInfo(CMyShopManager& shop) {
  GameObject* panel = scenelookup::Required(shop.m_ItemDetailSingleItem, "m_ItemDetailSingleItem");
  if (!panel) return;
  GameObject* block = scenelookup::Required(*panel, "Myinfo_itemblock_supply");
  const SharedObject2& so = *SharedObject2::GetInstance();
  const SlotKind kind = KindOf(so.g_ClickPeanlName);
  if (block && kind == SlotKind::Supply) {
    // Set before the call below, which reads it to choose the record and the layout.
    shop.m_IsSupply = true;
    scenelookup::SetLabel(*block, "LabelItemName",
                          GlobalFunc::GetItemNameByItemID(TextOrEmpty(MySupplyItemDetailInfo::m_ItemID)));
    SetSingleDetailInfo(shop, *block);
  } else if (block && kind != SlotKind::None) {
    shop.m_IsSupply = false;
    const bool equip = kind == SlotKind::Equip;
    // Rods and floats are searched among the equipment, costume pieces among the costumes, both by
    // the owned item's id. An id without a row gives an empty name, and the rest of the item is
    // still drawn.
    const TotalInfo* row =
        detailui::SummaryRow(equip ? so.HashEquipEx : so.HashCostumeEx,
                             equip ? so.equipListEx : so.costumeListEx, CMyItemDetailInfo::mId);
    shop.m_ItemKorName = row ? TextOrEmpty(row->KName) : std::string();
    scenelookup::SetLabel(*block, "LabelItemName", shop.m_ItemKorName);
    SetSingleDetailInfo(shop, *block);
  }
  // Done last, once the texts are in place, and for every kind of slot.
  panel->SetActive(true);
  // Looked up below the item list: the panel may still be hidden.
  GameObject* list = GameObject::Find("UI/PanelItemList");
  if (GameObject* star = list ? list->Child(kSynthStar) : nullptr) star->SetActive(false);
}

}  // namespace shopdetail
