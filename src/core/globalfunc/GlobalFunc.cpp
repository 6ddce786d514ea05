/*
 * Turns item ids, grade codes and amounts into what the widgets show, and drives a few popups and
 * model reloads by looking objects up in the scene. Item calls go through FindItem(), which tries
 * four tables and returns one common entry; grade calls go through Grade() and differ in what they
 * give for an unknown code. Popup and reload calls leave their context in SharedObject2, such as
 * the popup type or the body part being loaded. Scene objects are looked up afresh on each call,
 * and a missing one ends or shortens the work instead of failing.
 */
#include "core/globalfunc/GlobalFunc.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/interfaces/IAssetLoading.h"
#include "core/interfaces/ICharacterFacts.h"
#include "core/interfaces/IGameData.h"
#include "core/interfaces/Subsystems.h"
#include "core/options/UserData.h"
#include "core/popups/PopupBasic.h"
#include "core/state/SharedObject2.h"
#include "core/ui/NewItemPenalData.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UIWidgets.h"

using engine::GameObject;
using engine::Log;

namespace {

// The table an item was found in. It is kept with the category because SlotChildFor() needs both
// to choose a child and SetIcon() adds a quantity only for Use and Bait.
enum class ItemTable { Equip, Use, Bait, Costume };

// One shape for four record types whose field names differ: costumes have ItemCategory and
// ItemIcon where the others have Item_Category and Item_Icon. The strings are its own, so an entry
// does not depend on the lists staying unchanged.
struct ItemEntry {
  ItemTable table;
  std::string category;
  std::string icon;
  std::string name;
};

/// The record `ids` places `itemId` at, or null (a position that is not one is logged).
template <class Record>
const Record* RecordOf(const SharedObject2::TextTable& ids, const std::vector<Record>& list,
                       const std::string& itemId, std::string_view table) {
  auto it = ids.find(itemId);
  if (it == ids.end()) return nullptr;
  // Positions are text and count from 0: in a list of three rows "2" is the last one, while "3",
  // "-1" and "abc" are logged and give null. The sign is tested before the cast to size_t, which
  // would turn a negative number into a huge one.
  const auto pos = engine::TryParseInt32(it->second);
  if (!pos || *pos < 0 || static_cast<size_t>(*pos) >= list.size()) {
    Log::Warning("GlobalFunc: " + std::string(table) + " places item " + itemId + " at \"" + it->second +
                 "\", which is no row");
    return nullptr;
  }
  return &list[static_cast<size_t>(*pos)];
}

// Searches equipment, supplies, bait and costumes in that order. A table whose position for the id
// is unusable counts as not holding it, so the search goes on to the next table.
std::optional<ItemEntry> FindItem(const std::string& itemId) {
  using engine::TextOrEmpty;
  const SharedObject2& so = *SharedObject2::GetInstance();
  if (auto* r = RecordOf(so.HashTableEquip, so.equipList, itemId, "equipment"))
    return ItemEntry{ItemTable::Equip, TextOrEmpty(r->Item_Category), TextOrEmpty(r->Item_Icon),
                     TextOrEmpty(r->K_Name)};
  if (auto* r = RecordOf(so.HashTableUse, so.useList, itemId, "supplies"))
    return ItemEntry{ItemTable::Use, TextOrEmpty(r->Item_Category), TextOrEmpty(r->Item_Icon),
                     TextOrEmpty(r->K_Name)};
  if (auto* r = RecordOf(so.HashTableBait, so.baitList, itemId, "bait"))
    return ItemEntry{ItemTable::Bait, TextOrEmpty(r->Item_Category), TextOrEmpty(r->Item_Icon),
                     TextOrEmpty(r->K_Name)};
  if (auto* r = RecordOf(so.HashTableCos, so.costumeList, itemId, "costumes"))
    return ItemEntry{ItemTable::Costume, TextOrEmpty(r->ItemCategory), TextOrEmpty(r->ItemIcon),
                     TextOrEmpty(r->K_Name)};
  return std::nullopt;
}

/// The slot child that shows an item of `table` and `category`; "" when the category has none there.
std::string_view SlotChildFor(ItemTable table, const std::string& category) {
  // A category counts only together with its table: "1" is ItemFishinggut for a supply but has no
  // child for equipment. Each name returned here must also be in kItemChildren, or SetIcon() would
  // leave that child showing when the slot is reused for another item.
  switch (table) {
    case ItemTable::Equip:
      if (category == "0") return "ItemRod";
      if (category == "4") return "ItemFloat";
      break;
    case ItemTable::Use:
      if (category == "1") return "ItemFishinggut";
      if (category == "3") return "ItemGbait";
      break;
    case ItemTable::Bait:
      if (category == "2") return "ItemBait";
      break;
    case ItemTable::Costume:
      if (category == "5") return "ItemHair";
      if (category == "6") return "ItemUpper";
      if (category == "7") return "ItemPants";
      if (category == "8") return "ItemAccessory";
      break;
  }
  return {};
}

constexpr std::array<std::string_view, 9> kItemChildren = {"ItemRod",   "ItemFloat", "ItemFishinggut",
                                                           "ItemGbait", "ItemBait",  "ItemHair",
                                                           "ItemUpper", "ItemPants", "ItemAccessory"};

// A slot need not have every child; those it lacks are skipped.
void Hide(GameObject* slot, std::string_view child) {
  if (GameObject* c = slot->FindChild(child)) c->SetActive(false);
}

// The caller must pass a child that exists. One without a sprite widget is still switched on.
void ShowSprite(GameObject* child, const std::string& sprite) {
  child->SetActive(true);
  if (auto* s = child->GetComponent<engine::UISprite>()) s->spriteName = sprite;
}

// The label is reached through the NewItemPenalData component of the object named SceneManager; a
// gap anywhere along that chain ends in the one warning below.
void SetNewItemName(const std::string& name) {
  GameObject* manager = GameObject::Find("SceneManager");
  auto* data = manager ? manager->GetComponent<NewItemPenalData>() : nullptr;
  GameObject* label = data ? data->m_NewItemNamePenal.get() : nullptr;
  auto* widget = label ? label->GetComponent<engine::UILabel>() : nullptr;
  if (!widget) {
    Log::Warning("GlobalFunc: no new-item name label on SceneManager");
    return;
  }
  widget->text = name;
}

std::string Numbered(const std::string& number) { return Subsystems::Get<IGameData>().NumberedText(number); }

// One row per grade: the code callers pass, the number of its name text, and the sprite names for
// the detail view, the list and the item frame.
struct GradeNames {
  std::string_view code, nameNumber, detail, list, box;
};
// The normal grade must stay in the first row, because the detail and list lookups fall back to
// kGrades[0] for an unknown code.
constexpr std::array<GradeNames, 4> kGrades = {{
    {"0", "45", "Detail_icon_normal", "grade_normal", "itembox_normal"},
    {"1", "102", "Detail_icon_legend", "grade_legend", "itembox_legend"},
    {"2", "46", "Detail_icon_rare", "grade_rare", "itembox_rare"},
    {"3", "47", "Detail_icon_unique", "grade_unique", "itembox_unique"},
}};

// Codes are compared as text, so "01" does not match "1". The pointer leads into a constant table
// and stays valid; null means an unknown code, and each caller chooses its own fallback.
const GradeNames* Grade(const std::string& code) {
  for (const GradeNames& g : kGrades) {
    if (g.code == code) return &g;
  }
  return nullptr;
}

/// The character model parts are loaded onto; null (logged) when it is not in the scene.
GameObject* CharacterModel() {
  // Any gender value other than "M" selects base_w.
  const char* name = SharedObject2::GetInstance()->CharacterGender == "M" ? "base_m" : "base_w";
  GameObject* model = GameObject::Find(name);
  if (!model)
    Log::Warning(std::string("GlobalFunc: no character model ") + name + "; worn parts not reloaded");
  return model;
}

// Worn parts are reloaded only under these two schemes; under any other, ReturnOriCos() and
// ReturnOriEquip() do nothing.
bool KnownResourceScheme() {
  const auto scheme = SharedObject2::GetInstance()->ResourceScheme();
  return scheme == ResourceManagementScheme::ASSETBUNDLE || scheme == ResourceManagementScheme::RESOURCES;
}

void LoadPart(GameObject* model, BodyPart part, const std::string& fileName) {
  SharedObject2* so = SharedObject2::GetInstance();
  // The loading call below carries neither the part nor the model, so both are stored first. They
  // hold one request at a time: ReturnOriCos() overwrites selectBodyPart for every part it loads.
  so->selectBodyPart = part;
  so->ins_actor = model;
  Subsystems::Get<IAssetLoading>().SetCoroutineFuntion("Character", fileName, -1, 0);
}

}  // namespace

void GlobalFunc::SetIcon(GameObject* slot, const std::string& itemId, const std::string& quantity) {
  if (!slot) {
    Log::Warning("GlobalFunc.SetIcon: no slot for item " + itemId);
    return;
  }
  // Clears what the slot showed for its previous item, since only one child is switched on
  // afterwards.
  for (std::string_view child : kItemChildren) Hide(slot, child);
  // An empty id also hides the coupon but leaves ItemPackage, ItemEtc and the new-item label as
  // they were.
  if (itemId.empty()) {
    Hide(slot, "ItemCoupon");
    return;
  }
  for (std::string_view child : {"ItemPackage", "ItemCoupon", "ItemEtc"}) Hide(slot, child);

  const std::optional<ItemEntry> item = FindItem(itemId);
  if (!item) {
    // Coupon ids are sprite names.
    if (GameObject* coupon = slot->FindChild("ItemCoupon")) {
      // "Gold" and "Cash" have sprite names of their own; any other id no table holds is used as
      // the sprite name itself. This path ends without touching the new-item label.
      ShowSprite(coupon, itemId == "Gold" ? "itemicon_gold" : itemId == "Cash" ? "itemicon_cash" : itemId);
    }
    return;
  }
  const std::string_view childName = SlotChildFor(item->table, item->category);
  if (GameObject* child = childName.empty() ? nullptr : slot->FindChild(childName)) {
    ShowSprite(child, item->icon);
  } else {
    Log::Warning("GlobalFunc.SetIcon: no slot child for item " + itemId + " of category " + item->category);
  }
  // A supply or bait with quantity "5" is labelled with its name and " X 5"; with "0", or for
  // equipment and costumes, the name stands alone. The label is set even when the slot had no
  // fitting child.
  const bool counted = item->table == ItemTable::Use || item->table == ItemTable::Bait;
  SetNewItemName(counted && quantity != "0" ? item->name + " X " + quantity : item->name);
}

std::string GlobalFunc::GetItemNameByItemID(const std::string& itemId) {
  if (itemId.empty()) return Numbered("150");
  // Tested before the tables, so a row with this id would not be consulted.
  if (itemId == "enchant") return Numbered("149");
  if (auto item = FindItem(itemId)) return item->name;
  return Numbered("149");
}

std::string GlobalFunc::GetGradeNameByGrade(const std::string& grade) {
  const GradeNames* g = Grade(grade);
  return g ? Numbered(std::string(g->nameNumber)) : std::string();
}

std::string GlobalFunc::GetGradeDetailIconByGrade(const std::string& grade) {
  const GradeNames* g = Grade(grade);
  // An unknown grade gets the normal grade's icon here, unlike its name, which is empty.
  return std::string(g ? g->detail : kGrades[0].detail);
}

std::string GlobalFunc::GetGradeListGradeByGrade(const std::string& grade) {
  const GradeNames* g = Grade(grade);
  return std::string(g ? g->list : kGrades[0].list);
}

std::string GlobalFunc::GetGradeIconByGrade(const std::string& grade) {
  const GradeNames* g = Grade(grade);
  return g ? std::string(g->box) : "itembox_empty";
}

void GlobalFunc::SetGloblaItemGradeBox(GameObject* obj, const std::string& grade) {
  GameObject* frame = obj ? obj->FindChild("Sprite (Event_bg_Itemspace)") : nullptr;
  auto* sprite = frame ? frame->GetComponent<engine::UISprite>() : nullptr;
  if (!sprite) {
    Log::Warning("GlobalFunc.SetGloblaItemGradeBox: no frame sprite");
    return;
  }
  const GradeNames* g = Grade(grade);
  sprite->spriteName = g ? std::string(g->box) : std::string();
}

std::string GlobalFunc::LetMoneyTYPE(const std::string& amount) {
  // A comma is taken as a sign that the amount is already formatted, so applying this function to
  // its own result changes nothing.
  if (amount.find(',') != std::string::npos || amount.empty() || amount == " ") return amount;
  std::string_view text = amount;
  // A leading colour tag is eight characters: "[", six hexadecimal digits, "]".
  if (amount.find('.') == std::string::npos && amount.starts_with("["))
    text = amount.size() > 8 ? text.substr(8) : std::string_view();
  // Only the part before the point is checked: for "1234567.5" that is "1234567", while the whole
  // text goes on to UserData. Without a point, find() gives npos and substr() takes everything.
  if (!engine::TryParseInt32(text.substr(0, text.find('.')))) {
    Log::Warning("GlobalFunc.LetMoneyTYPE: \"" + amount + "\" is not an amount; shown as it is");
    return amount;
  }
  return UserData::LetMoneyTYPE(text);
}

void GlobalFunc::LocalLanguagePopup(const std::string& number) {
  // Done before Popup_Basic is looked up, so the second popup is hidden even when the first is not
  // in the scene.
  if (GameObject* second = GameObject::Find("Popup_Basic_2/Camera")) second->SetActive(false);
  GameObject* popup = GameObject::Find("Popup_Basic");
  if (!popup) return;
  auto* basic = popup->GetComponent<PopupBasic>();
  GameObject* camera = basic ? basic->CameraObj.get() : nullptr;
  GameObject* text = basic ? basic->txt.get() : nullptr;
  auto* label = text ? text->GetComponent<engine::UILabel>() : nullptr;
  // Both are checked before the camera is switched on, so the popup does not appear with an
  // earlier message in it.
  if (!camera || !label) {
    Log::Error("GlobalFunc.LocalLanguagePopup: Popup_Basic lacks its camera or text label");
    return;
  }
  camera->SetActive(true);
  label->text = Numbered(number);
}

void GlobalFunc::ShowAskExchange(const std::string& number, const std::string& popupType) {
  GameObject* camera = scenelookup::Required("Popup_Ask_Exchange", "Camera");
  // Without the popup's camera nothing is asked, and g_CurPopupType keeps its earlier value.
  if (!camera) return;
  camera->SetActive(true);
  scenelookup::SetLabel(*camera, "Anchor/Panel_popupBuy1/LabelQuestion", Numbered(number));
  SharedObject2::GetInstance()->g_CurPopupType = popupType;
}

void GlobalFunc::MaskOnOff(bool flag) {
  if (SharedObject2::GetInstance()->currentScene != "Scene_Ingame") return;
  GameObject* root = GameObject::Find("UI Root (2D)");
  if (GameObject* mask = root ? root->Child("Camera_ui/Anchor_Right/BgMask/bg") : nullptr)
    mask->SetActive(flag);
}

void GlobalFunc::ReturnOriCos() {
  if (!KnownResourceScheme()) return;
  GameObject* model = CharacterModel();
  if (!model) return;
  for (BodyPart part : {BodyPart::Hair, BodyPart::Upper, BodyPart::Pants}) {
    // An empty id means there is nothing to reload for that part, and the loop goes on to the next
    // one.
    const std::string id = Subsystems::Get<ICharacterFacts>().WornPartId(part);
    if (!id.empty()) LoadPart(model, part, Subsystems::Get<IGameData>().Get3DCostume(id));
  }
}

void GlobalFunc::ReturnOriEquip() {
  if (!KnownResourceScheme()) return;
  GameObject* model = CharacterModel();
  if (!model) return;
  const std::string id = Subsystems::Get<ICharacterFacts>().WornPartId(BodyPart::Rod);
  if (!id.empty()) LoadPart(model, BodyPart::Rod, Subsystems::Get<IGameData>().Get3DEquip(id));
}

void GlobalFunc::SetResolutionByRatio(bool fullScreen) {
  // Only stores the choice; nothing is resized here.
  SharedObject2::GetInstance()->m_FullScreen = fullScreen;
}

void GlobalFunc::ResetUIPosition(GameObject* obj, float x, float y) {
  if (!obj) return;
  obj->transform.SetLocalPosition({x, y, obj->transform.localPosition().z});
}

void GlobalFunc::BundleFishRotate(const std::string& fileName, GameObject* obj) {
  engine::Vector3 euler;
  if (fileName == "f226_11_05") {
    euler = {0, 90, 270};
  } else if (fileName == "f225_11_04" || fileName == "f167_11_04") {
    euler = {0, 0, 90};
  } else {
    // Other models keep their rotation and write no log line.
    return;
  }
  Log::Debug(" BundleFishRotate : " + fileName);
  if (obj) obj->transform.SetLocalEulerAngles(euler);
}

void GlobalFunc::NextVemraModule(const std::string&) {}

std::string GlobalFunc::InventoryCategoryName(const std::string& ctg) {
  if (ctg == "0") return Numbered("19");
  if (ctg == "1") return Numbered("20");
  if (ctg == "2") return Numbered("21");
  if (ctg == "3") return Numbered("22");
  return {};
}

void GlobalFunc::SetInventoryPopupData(const std::string& ctg, const std::string& nextPrice,
                                       const std::string& nextCurrency) {
  const std::string name = InventoryCategoryName(ctg);
  // Stored before the popup is looked up, so the category is remembered even when the panel is
  // missing.
  SharedObject2::GetInstance()->m_ExtandInvenCtg = ctg;
  engine::GameObject* popup = engine::GameObject::Find("Popup_NoInven");
  engine::GameObject* panel = popup ? popup->Child("Camera/Anchor/Panel_popup_noinven") : nullptr;
  if (!panel) {
    engine::Log::Warning("Popup_NoInven/Camera/Anchor/Panel_popup_noinven: not in the scene; skipped");
    return;
  }
  panel->SetActive(true);
  // Gives null for a missing child or widget, so each label is filled independently of the others.
  auto label = [&](const char* path) {
    engine::GameObject* o = panel->Child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
  };
  if (auto* l = label("LabelText1")) l->text = name;
  // Leaves both the price label and the currency icon untouched; the category name above has
  // already been set.
  if (nextPrice == "-1" || nextPrice == "max") return;
  if (auto* l = label("LabelMoney")) l->text = nextPrice;
  engine::GameObject* icon = panel->Child("Sprite (icon_gold)");
  if (auto* sprite = icon ? icon->GetComponent<engine::UISprite>() : nullptr) {
    // Currency "0" is cash; any other code shows gold.
    sprite->spriteName = nextCurrency == "0" ? "icon_cash" : "icon_gold";
  }
}
