/*
 * Turns a tap on an owned-item row into a filled item popup, a recorded selection and a request
 * for details. Awake borrows the popup's objects from InvenList, and OnClick then works from one
 * table: the row's category picks an entry of kCategories, which says which item table to read,
 * which icon and buttons to show, what to store and which request to send. The selection lives in
 * SharedObject2, and the tapped item's bonuses go into Operand. Because the rows share one popup,
 * a tap first hides the icons of the previous item.
 */
#include "inventory/ingame/InGameListItem.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "character/detail/DetailWidgets.h"
#include "character/ingame/InvenItemComp.h"
#include "character/ingame/InvenList.h"
#include "character/requests/CharacterPackets.h"
#include "character/ui/Widgets.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "inventory/ingame/IngameItemRows.h"
#include "platform/GameObject.h"

using engine::GameObject;
using engine::TextOrEmpty;
using ingameitem::Row;
using ingameitem::Table;
using kitui::SetText;
using kitui::Show;

namespace {

enum class Request { Detail, AccessoryDetail, SupplyDetail, None };

// What a row of one category shows and asks for.
struct Category {
  const char* ctg;
  Table table;
  const char* icon;
  bool iconSprite;  ///< the icon takes the row's sprite now; supplies wait for their answer
  std::initializer_list<const char*> shown;  ///< popup buttons shown
  const char* hidden;                        ///< a popup button hidden, or null
  bool model;                                ///< records the 3D model file
  bool repairCash;
  bool quantity;  ///< a supply: the quantity goes into `slash` instead of "/"
  bool bonuses;   ///< `Operand` takes the row's bonuses
  Request request;
};

// Category copies just a view of these arrays, so they have to outlive the table; namespace scope
// gives them static lifetime.
constexpr std::initializer_list<const char*> kWearRepair = {"Button_wear", "ButtonRepair"};
constexpr std::initializer_list<const char*> kWear = {"Button_wear"};
constexpr std::initializer_list<const char*> kNone = {};

// In the order the categories are tried. The line row writes its description and the down- and
// side-skill rows write "/", as their twins do, so that no row keeps the previous item's text.
const std::array<Category, 12> kCategories = {{
    {"0", Table::Equip, "ItemRod", true, kWearRepair, nullptr, true, true, false, true, Request::Detail},
    {"4", Table::Equip, "ItemFloat", true, kWearRepair, nullptr, false, true, false, true, Request::Detail},
    {"2", Table::Bait, "ItemBait", false, kWear, nullptr, false, false, true, false, Request::SupplyDetail},
    {"3", Table::Supply, "ItemGbait", false, kWear, "Button_wearoff", false, true, true, false,
     Request::SupplyDetail},
    {"1", Table::Supply, "ItemFishinggut", false, kWear, nullptr, false, true, true, false,
     Request::SupplyDetail},
    {"5", Table::Costume, "ItemHair", true, kWearRepair, nullptr, true, true, false, true, Request::Detail},
    {"6", Table::Costume, "ItemUpper", true, kWearRepair, nullptr, true, true, false, true, Request::Detail},
    {"7", Table::Costume, "ItemPants", true, kWearRepair, nullptr, true, true, false, true, Request::Detail},
    {"8", Table::Costume, "ItemAccessory", true, kWearRepair, "Button_wearoff", false, true, false, true,
     Request::AccessoryDetail},
    {"9", Table::Skill, "ItemSkill", true, kNone, nullptr, false, true, false, true, Request::Detail},
    {"11", Table::Skill, "ItemSkill", true, kNone, nullptr, false, true, false, true, Request::None},
    {"10", Table::Skill, "ItemSkill", true, kNone, nullptr, false, true, false, true, Request::Detail},
}};

// Codes are matched as whole text; an empty or unlisted one gives null, which OnClick must test.
const Category* FindCategory(const std::string& ctg) {
  for (const Category& c : kCategories)
    if (ctg == c.ctg) return &c;
  return nullptr;
}

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// A null root passes through as null, so the steps of a tap carry on when the popup is gone.
GameObject* Sub(GameObject* root, const char* path) { return root ? kitui::Part(*root, path) : nullptr; }

void SuperRaidGuide() {
  if (!Session().g_SuperRaidGuide) return;
  GameObject* tutorial = GameObject::Find("Tutorial");
  if (!tutorial) {
    kitui::WarnOnce("no scene object \"Tutorial\"; the super-raid guide stays");
    return;
  }
  Show(kitui::Part(*tutorial, "Camera/Anchor/guide_Superraid/guide_Superraid2"), false);
}

}  // namespace

void InGameListItem::Awake() {
  GameObject* holder = GameObject::Find("InvenList");
  auto* list = holder ? holder->GetComponent<InvenList>() : nullptr;
  if (!list) {
    kitui::WarnOnce("item list row: no \"InvenList\" with its popup; a tap only selects and asks");
    return;
  }
  // The handles are weak, so this row does not keep the popup alive; OnClick fetches each object
  // anew through get() and may receive null.
  Popup = list->Popup.get();
  State = list->State.get();
  Text = list->Text.get();
  now = list->now.get();
  slash = list->slash.get();
  max = list->max.get();
}

void InGameListItem::OnClick() {
  if (_check_delayTime()) return;
  auto* data = gameObject()->GetComponent<InvenItemComp>();
  if (!data) {
    kitui::WarnOnce("item list row " + gameObject()->Path() + " carries no item; tap ignored");
    return;
  }
  GameObject* popup = Popup.get();
  for (const char* icon : ingameitem::kPopupIcons) Show(Sub(popup, icon), false);

  SharedObject2& so = Session();
  // The row object's own name serves as the item id: it is stored as the selection and used as the
  // key for the table lookup and the supply request, so renaming a row changes what it selects.
  const std::string& id = gameObject()->name();
  so.SelectItemSeq = TextOrEmpty(data->Seq);
  so.SelectItemID = id;
  so.prevEquipItemName = id;
  for (const char* shown : {"LabelDesc", "LabelLV", "SpriteGrade", "Sprite (txt_mine)"})
    Show(Sub(popup, shown), true);
  for (GameObject* label : {now.get(), slash.get(), max.get()}) Show(label, true);

  const Category* c = FindCategory(TextOrEmpty(data->Ctg));
  // By this point the seq and id are already stored and the shared labels visible; an unknown
  // category ends the tap before any lookup or request.
  if (!c) return;
  const Row row = ingameitem::Lookup(c->table, id);
  SetText(Sub(popup, "LabelDesc"), row.name);
  SetText(Sub(popup, "LabelLV"), row.level);
  GameObject* icon = Sub(popup, c->icon);
  Show(icon, true);
  if (c->iconSprite) detailui::SetSprite(icon, row.icon);

  GameObject* eq = detailui::IngamePopupEq();
  for (const char* button : c->shown) Show(Sub(eq, button), true);
  if (c->hidden) Show(Sub(eq, c->hidden), false);

  so.SelectItemCtg = c->ctg;
  so.SelectItemIcon = row.icon;
  // Fields that just some categories write keep their earlier value otherwise: a float tapped
  // after a rod leaves the rod's model file recorded.
  if (c->model) so.selectItem3DPrefab = row.model;
  if (c->repairCash) so.SelectItemRepairCash = row.price;
  // Wrapping in string_view compares the characters; comparing the bare pointer with a literal
  // would compare addresses.
  if (std::string_view(c->ctg) == "4") so.SelectFloatName = id;
  so.selectItemNowCount = TextOrEmpty(data->Now);
  so.selectItemMaxCount = TextOrEmpty(data->Max);
  SetText(now.get(), so.selectItemNowCount);
  SetText(max.get(), so.selectItemMaxCount);
  if (c->quantity) {
    so.SelectItemQty = TextOrEmpty(data->m_Qty);
    // A supply's quantity takes the place of the separator, with "-1" shown as text 14; other rows
    // read like "12", "/", "30".
    SetText(slash.get(), so.SelectItemQty == "-1" ? CConvertKorean::GetText("14") : so.SelectItemQty);
  } else {
    SetText(slash.get(), "/");
  }
  SetText(Text.get(), row.desc);
  // The bait and supply rows skip this, so Operand keeps the bonuses of the last item that had
  // them.
  if (c->bonuses) {
    Operand.Atk = row.atk;
    Operand.Cri_Per = row.cri;
    Operand.Exp_Per = row.exp;
    Operand.Gold_Per = row.gold;
    Operand.m_ItemDesc = row.desc;
  }

  switch (c->request) {
    case Request::Detail:
      CharacterPackets::SendMyItemDetailInfo(TextOrEmpty(data->Seq), eScene::SCENE_INGAME_REPAIR, "");
      break;
    // Accessories also send their item id, where the other detail requests pass an empty text; the
    // seq is the same value, stored above.
    case Request::AccessoryDetail:
      CharacterPackets::SendMyItemDetailInfo(so.SelectItemSeq, eScene::SCENE_INGAME_REPAIR, id);
      break;
    case Request::SupplyDetail:
      CharacterPackets::SendMySupplyItemDetailInfo(id, eScene::SCENE_INGAME_DETAIL);
      if (c->table == Table::Bait) SuperRaidGuide();
      break;
    case Request::None:
      break;
  }
}

void InGameListItem::ShowDetailInfo(GameObject*) {}

std::string InGameListItem::GetItemGrade(const std::string& grade) {
  if (grade == "grade_rare") return "icon_rare";
  if (grade == "grade_unique") return "icon_unique";
  return "icon_normal";
}
