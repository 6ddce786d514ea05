/*
 * Draws the shop's worn-item slots from the static holders of equipment, costume and supplies, and
 * the category picture of a package row. DrawEquipment binds each holder's texts into a Worn
 * record for DrawWorn, while DrawSupplies passes its values straight to DrawSupply. Both find
 * icons through the shared id-to-row tables and finish by storing the item on the slot's click
 * component, so a later press asks about what was drawn last. The holders and tables have to be
 * filled before drawing, since they are read at that moment.
 */
#include "shop/slots/ShopSlots.h"

#include <set>
#include <string>
#include <vector>

#include "character/supply/FishingSupplyInfo.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UIWidgets.h"
#include "shop/scene/CMyShopManager.h"
#include "shop/slots/ClickMyItemInShop.h"

using engine::GameObject;
using engine::TextOrEmpty;

namespace shopslots {
namespace {

enum class Table { Equip, Costume, Supply, Bait };

// One worn item; the text fields are the holders' own, so a durability put right is kept there.
struct Worn {
  const char* slot;
  const char* icon;
  Table table;
  // The texts are references, so copying a Worn still leaves it pointing at the same holder
  // strings.
  const std::string& id;
  const std::string& seq;
  std::string& dur;
  const std::string& maxDur;
  const std::string& grade;
  // Set this together with synth: DrawWorn tests only enchant and then reads through both
  // pointers.
  const std::string* enchant = nullptr;  ///< rod and float
  const std::string* synth = nullptr;
  // Set this together with maxGrowth, as DrawGrowth reads through both.
  const std::string* growth = nullptr;  ///< costume parts
  const std::string* maxGrowth = nullptr;
};

// The set lives for the whole program and is shared by all the warnings here; ResetLog empties it.
std::set<std::string>& Logged() {
  static std::set<std::string> logged;
  return logged;
}

// The full text is the key, so the same message with another item id is logged separately.
void WarnOnce(const std::string& text) {
  if (Logged().insert(text).second) engine::Log::Warning(text);
}

// Follows id to index text to row: an id mapped to "3" yields the chosen field of rows[3]. The
// member pointer lets one function serve tables of different row types. Null means an unknown id,
// an index that is no number, or one outside the rows. A row whose icon is absent still gives a
// pointer, so callers can tell the two cases apart.
template <class Row>
const engine::OptString* IconIn(const std::vector<Row>& rows, const SharedObject2::TextTable& index,
                                engine::OptString Row::*field, const std::string& id) {
  const auto at = index.find(id);
  const auto row = at == index.end() ? std::nullopt : engine::TryParseInt32(at->second);
  if (!row || *row < 0 || static_cast<std::size_t>(*row) >= rows.size()) return nullptr;
  return &(rows[static_cast<std::size_t>(*row)].*field);
}

// The icon of `id` in its table; none (logged once) for an id the table lacks.
std::optional<std::string> Icon(Table table, const std::string& id) {
  const SharedObject2& so = *SharedObject2::GetInstance();
  const engine::OptString* icon = nullptr;
  switch (table) {
    case Table::Equip:
      icon = IconIn(so.equipList, so.HashTableEquip, &EquipInfo::Item_Icon, id);
      break;
    case Table::Costume:
      icon = IconIn(so.costumeList, so.HashTableCos, &CostumeInfo::ItemIcon, id);
      break;
    case Table::Supply:
      icon = IconIn(so.useList, so.HashTableUse, &UseInfo::Item_Icon, id);
      break;
    case Table::Bait:
      icon = IconIn(so.baitList, so.HashTableBait, &BaitInfo::Item_Icon, id);
      break;
  }
  // Only a missing row ends here. A row without an icon returns an empty text instead, which still
  // counts as found.
  if (!icon) {
    WarnOnce("shop slots: no item table row for \"" + id + "\"; its icon is hidden");
    return std::nullopt;
  }
  return TextOrEmpty(*icon);
}

GameObject* Part(GameObject& slot, std::string_view path) { return scenelookup::Required(slot, path); }

void Show(GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

// A null object is accepted, so callers can pass the result of a lookup straight in.
void SetSprite(GameObject* obj, const std::string& sprite) {
  if (auto* s = obj ? scenelookup::RequiredComponent<engine::UISprite>(*obj, "UISprite") : nullptr)
    s->spriteName = sprite;
}

// The icon child under "Item": shown with the table's icon; hidden with nothing worn or an id the
// table lacks.
void DrawIcon(GameObject& slot, const char* child, Table table, const std::string& id) {
  GameObject* icon = Part(slot, std::string("Item/") + child);
  // The empty id is caught before the lookup, so an empty slot hides its icon without logging a
  // warning.
  const std::optional<std::string> sprite = id.empty() ? std::nullopt : Icon(table, id);
  Show(icon, sprite.has_value());
  if (sprite) SetSprite(icon, *sprite);
}

// The mark appears at a durability of 3 or less: "3" shows it and "4" does not. A text that is not
// a whole number hides it and is logged once.
void DrawRepair(GameObject& slot, const std::string& dur) {
  const auto whole = engine::TryParseInt32(dur);
  if (!whole) WarnOnce("shop slots: the durability \"" + dur + "\" is not a whole number; no repair mark");
  Show(Part(slot, "Icon_repair"), whole && *whole <= 3);
}

// Growth is compared as text: "5" of "5" shows the max mark, while "3" of "5" shows the upgrade
// panel with 3. The two are always switched in opposite directions, so a redraw clears the other
// one.
void DrawGrowth(GameObject& slot, const Worn& w) {
  const bool max = *w.growth == *w.maxGrowth;
  Show(Part(slot, "Sprite (icon_max)"), max);
  Show(Part(slot, "Panel_upgrade"), !max);
  if (!max) scenelookup::SetLabel(slot, "Panel_upgrade/Label_num", *w.growth);
}

void AttachClick(GameObject& slot, const char* name, const std::string& id, const std::string& seq) {
  // Reusing an existing component means a redraw replaces the stored item and does not stack a
  // second click handler on the slot.
  auto* click = slot.GetOrAddComponent<ClickMyItemInShop>();
  click->m_SlotName = name;
  click->m_ItemName = id;
  click->m_ItemSeqNum = seq;
}

// Draws one slot in a fixed sequence: grade frame, icon, repair mark, durability, then the extras
// its kind has. The accessory flag selects the differences in frame, durability and growth
// handling.
void DrawWorn(const CMyShopManager::Ref& ref, const char* field, Worn w, bool accessory) {
  GameObject* slot = scenelookup::Required(ref, field);
  if (!slot) return;
  const std::string frame = CMyShopManager::GetGradeIcon(w.grade);
  GameObject* gradeFrame = Part(*slot, "Icon_grade");
  // For an unknown grade the accessory hides its frame, while the other slots show the "noEquip"
  // sprite. That is why only the accessory has to switch its frame on again when a grade is
  // present.
  if (!accessory || frame != "noEquip") {
    if (accessory) Show(gradeFrame, true);
    SetSprite(gradeFrame, frame);
  } else {
    Show(gradeFrame, false);
  }
  DrawIcon(*slot, w.icon, w.table, w.id);
  const bool worn = !w.id.empty();
  if (!worn) {
    Show(Part(*slot, "Icon_repair"), false);
  } else if (!accessory || !w.dur.empty()) {
    // An empty durability gets here only for slots other than the accessory. The "0" goes through
    // the reference into the holder itself, so the repair mark and the label below both work from
    // it.
    if (w.dur.empty()) w.dur = "0";
    DrawRepair(*slot, w.dur);
  }
  scenelookup::SetLabel(*slot, "PanelDur/NowDur", w.dur);
  scenelookup::SetLabel(*slot, "PanelDur/MaxDur", w.maxDur);
  if (w.enchant) {
    // "0" stands for no enchantment; a level of "3" becomes the label "+3".
    const bool enchanted = worn && *w.enchant != "0";
    GameObject* label = Part(*slot, "Enchant");
    Show(label, enchanted);
    if (enchanted && label) scenelookup::SetLabel(*label, "+" + *w.enchant);
    const bool synthesised = worn && *w.synth != "0";
    GameObject* star = Part(*slot, "Sprite (Icon_Synth_Star)");
    Show(star, synthesised);
    // The level is part of the sprite name, so "2" selects "Icon_GlobalSynth2".
    if (synthesised) SetSprite(star, "Icon_GlobalSynth" + *w.synth);
  }
  if (accessory) {
    Show(Part(*slot, "PanelDur/DurSlash"), false);
    // Growth is drawn only when the grade is known, unlike the other costume slots, which draw it
    // each time.
    if (frame != "noEquip") DrawGrowth(*slot, w);
  } else if (w.growth) {
    DrawGrowth(*slot, w);
  }
  // Runs for an empty slot too, so the id of an item taken off does not stay on the click
  // component.
  AttachClick(*slot, w.slot, w.id, w.seq);
}

// Supplies have a quantity in place of durability and no issue seq. The field name serves the
// lookup of the slot, and slotName is what the click handler later compares.
void DrawSupply(const CMyShopManager::Ref& ref, const char* field, const char* slotName, const char* icon,
                Table table, const std::string& id, const std::string& grade, const std::string& qty,
                bool groundBait) {
  GameObject* slot = scenelookup::Required(ref, field);
  if (!slot) return;
  const std::string frame = CMyShopManager::GetGradeIcon(grade);
  GameObject* gradeFrame = Part(*slot, "Icon_grade");
  // The frame is hidden for a missing or unknown grade and gets its sprite only when it is shown.
  Show(gradeFrame, frame != "noEquip");
  if (frame != "noEquip") SetSprite(gradeFrame, frame);
  GameObject* picture = Part(*slot, std::string("Item/") + icon);
  const std::optional<std::string> sprite = id.empty() ? std::nullopt : Icon(table, id);
  // The line and the bait show their picture with their grade; the ground bait with its id.
  Show(picture, sprite.has_value() && (groundBait || frame != "noEquip"));
  if (sprite) SetSprite(picture, *sprite);
  // The count goes into the slash label: "250" is shown as it is and "-1" as numbered text "14".
  // The durability labels beside it are hidden below.
  scenelookup::SetLabel(*slot, "PanelDur/DurSlash", qty == "-1" ? CConvertKorean::GetText("14") : qty);
  Show(Part(*slot, "PanelDur/MaxDur"), false);
  Show(Part(*slot, "PanelDur/NowDur"), false);
  Show(Part(*slot, "Enchant"), false);
  // The seq is passed empty because the supply request goes by item id.
  AttachClick(*slot, slotName, id, "");
}

}  // namespace

void DrawEquipment(CMyShopManager& shop) {
  using E = equipSelectInfo;
  using C = cosSelectInfo;
  // The values follow the field order of Worn. Those from the id onward are all strings, so a
  // swapped pair, such as seq and durability, can still compile and would only show up on screen.
  Worn rod{"Rod", "ItemRod", Table::Equip, E::mRodID, E::mRodSeq, E::mRodDur, E::mRodMaxDur, E::m_RodGrade};
  rod.enchant = &E::RodEnchantLv, rod.synth = &E::m_RodSynthLv;
  DrawWorn(shop.m_ItemSlotRod, "m_ItemSlotRod", rod, false);
  Worn bob{"Float",      "ItemFloat",  Table::Equip,    E::mFloatName,
           E::mFloatSeq, E::mFloatDur, E::mFloatMaxDur, E::m_FloatGreade};
  bob.enchant = &E::FloatEnchantLv, bob.synth = &E::m_FloatSynthLv;
  DrawWorn(shop.m_ItemSlotFloat, "m_ItemSlotFloat", bob, false);
  Worn hair{"Hair",      "ItemHair",  Table::Costume, C::mHairName,
            C::mHairSeq, C::mHairDur, C::mHairMaxDur, C::m_HairGrade};
  hair.growth = &C::m_HairGrowth, hair.maxGrowth = &C::m_HairMaxGrow;
  DrawWorn(shop.m_ItemSlotHair, "m_ItemSlotHair", hair, false);
  Worn upper{"Upper",      "ItemUpper",  Table::Costume,  C::mUpperName,
             C::mUpperSeq, C::mUpperDur, C::mUpperMaxDur, C::m_UpperGrade};
  upper.growth = &C::m_UpperGrowth, upper.maxGrowth = &C::m_UpperMaxGrow;
  DrawWorn(shop.m_ItemSlotUpper, "m_ItemSlotUpper", upper, false);
  Worn pants{"Pants",      "ItemPants",  Table::Costume,  C::mPantsName,
             C::mPantsSeq, C::mPantsDur, C::mPantsMaxDur, C::m_PantsGrade};
  pants.growth = &C::m_PantsGrowth, pants.maxGrowth = &C::m_PantsMaxGrowth;
  DrawWorn(shop.m_ItemSlotPants, "m_ItemSlotPants", pants, false);
  Worn acc{"Acc",
           "ItemAccessory",
           Table::Costume,
           C::mAccessoryName,
           C::mAccessorySeq,
           C::mAccessoryDur,
           C::mAccessoryMaxDur,
           C::m_AccessoryGrade};
  acc.growth = &C::m_AccessoryGrowth, acc.maxGrowth = &C::m_AccessoryMaxGrow;
  // The accessory is the one slot drawn with the flag set.
  DrawWorn(shop.m_ItemSlotAcc, "m_ItemSlotAcc", acc, true);
}

void DrawSupplies(CMyShopManager& shop) {
  using F = FishingSupplyInfo;
  DrawSupply(shop.m_ItemSlotLine, "m_ItemSlotLine", "FishingGut", "ItemFishinggut", Table::Supply,
             TextOrEmpty(F::m_LineID), TextOrEmpty(F::m_LineGrade), TextOrEmpty(F::m_LineQty), false);
  // Bait has an icon table of its own; line and ground bait share the supply table.
  DrawSupply(shop.m_ItemSlotBait, "m_ItemSlotBait", "Bait", "ItemBait", Table::Bait, TextOrEmpty(F::m_BaitID),
             TextOrEmpty(F::m_BaitGrade), TextOrEmpty(F::m_BaitQty), false);
  DrawSupply(shop.m_ItemSlotGbait, "m_ItemSlotGbait", "GBait", "ItemGbait", Table::Supply,
             TextOrEmpty(F::m_ChumID), TextOrEmpty(F::m_ChumGrade), TextOrEmpty(F::m_ChumQty), true);
}

// Only switches on the picture that belongs to the item's category, so any other picture has to be
// hidden by the caller beforehand. A category outside "0" to "11" changes nothing.
void PackageIcon(GameObject& block, const MyShopDetailInfo& item) {
  const SharedObject2& so = *SharedObject2::GetInstance();
  const std::string& parts = TextOrEmpty(item.m_Parts);
  const std::string& id = TextOrEmpty(item.ItemId);
  // Joins a category to its child name and its table. The rows and the index must come from the
  // same pair, because the index texts are positions in exactly those rows.
  struct Kind {
    const char* parts;
    const char* child;
    const std::vector<TotalInfo>* rows;
    const SharedObject2::TextTable* index;
  };
  const Kind kinds[] = {
      {"0", "ItemRod", &so.equipListEx, &so.HashEquipEx},
      {"4", "ItemFloat", &so.equipListEx, &so.HashEquipEx},
      {"1", "ItemFishinggut", &so.supplyListEx, &so.HashSupplyEx},
      {"2", "ItemBait", &so.supplyListEx, &so.HashSupplyEx},
      {"3", "ItemGbait", &so.supplyListEx, &so.HashSupplyEx},
      {"5", "ItemHair", &so.costumeListEx, &so.HashCostumeEx},
      {"6", "ItemUpper", &so.costumeListEx, &so.HashCostumeEx},
      {"7", "ItemPants", &so.costumeListEx, &so.HashCostumeEx},
      {"8", "ItemAccessory", &so.costumeListEx, &so.HashCostumeEx},
  };
  for (const Kind& k : kinds) {
    if (parts != k.parts) continue;
    GameObject* child = block.FindChild(k.child);
    Show(child, true);
    // If the id has no row, the picture stays visible with the sprite it already had, and nothing
    // is logged.
    if (const engine::OptString* icon = IconIn(*k.rows, *k.index, &TotalInfo::ItemIcon, id))
      SetSprite(child, TextOrEmpty(*icon));
    return;
  }
  // Categories "9" to "11" share one child and read the skill table, whose row type differs from
  // TotalInfo and so does not fit in Kind.
  if (parts == "9" || parts == "10" || parts == "11") {
    GameObject* child = block.FindChild("ItemSkill");
    Show(child, true);
    if (const engine::OptString* icon = IconIn(so.skillList, so.HashTableSkill, &SkillInfo::ItemIcon, id))
      SetSprite(child, TextOrEmpty(*icon));
  }
}

// After this call a warning already given can be logged once more.
void ResetLog() { Logged().clear(); }

}  // namespace shopslots
