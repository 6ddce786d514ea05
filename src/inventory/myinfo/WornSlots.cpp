/*
 * Turns one Worn record into the child widgets of one slot panel. Each Draw function gives up on a
 * missing panel, runs the steps its slot kind shares with the others, and fills the click handler
 * on the panel. Icons and display names take one path: the id gives a row position in a
 * SharedObject2 map, the position picks a row, and a member pointer picks the column. Bad numbers
 * and missing rows are logged through one shared set, and drawing goes on with a fallback.
 */
#include "inventory/myinfo/WornSlots.h"

#include <set>
#include <vector>

#include "character/detail/ClickMyEquipItemDetail.h"
#include "character/ui/Widgets.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "inventory/myinfo/cMyRoomPanel.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UIWidgets.h"

using engine::GameObject;
using kitui::Part;
using kitui::SetText;
using kitui::Show;

namespace wornslot {

namespace {

std::set<std::string, std::less<>>& Logged() {
  static std::set<std::string, std::less<>> logged;
  return logged;
}

// insert reports whether the text was new, so a bad value that returns with each redraw is logged
// a single time until ResetLog.
void WarnOnce(const std::string& text) {
  if (Logged().insert(text).second) engine::Log::Warning(text);
}

void SetSprite(GameObject* obj, const std::string& name) {
  if (!obj) return;
  if (auto* sprite = obj->GetComponent<engine::UISprite>()) {
    sprite->spriteName = name;
  } else {
    // This goes to kitui's own WarnOnce, not the one above, so it does not enter the set that
    // ResetLog clears.
    kitui::WarnOnce(obj->Path() + ": no sprite; skipped");
  }
}

// The icon of the row the table's map gives `id`; an id the map lacks, the empty one included,
// reads row 0.
template <class Row, class Field>
std::string IconOf(const std::vector<Row>& rows, const SharedObject2::TextTable& positions, Field field,
                   const std::string& id, const char* table) {
  // The map stores the position as text. A mapped "7" reads row 7, while an unmapped id or an
  // unreadable position falls back to row 0.
  auto it = positions.find(id);
  const int at = it == positions.end() ? 0 : Number(it->second, std::string(table) + " row of " + id);
  // The sign is tested before the cast to an unsigned type. An empty table fails here even for row
  // 0, so the caller gets an empty text.
  if (at < 0 || static_cast<std::size_t>(at) >= rows.size()) {
    WarnOnce(std::string("worn slots: the ") + table + " table has no row " + std::to_string(at) + " for \"" +
             id + "\"; skipped");
    return {};
  }
  return engine::TextOrEmpty(rows[static_cast<std::size_t>(at)].*field);
}

// The icon, or with `name` the display name, of `id`'s row in `table`.
std::string RowText(IconTable table, const std::string& id, bool name) {
  const SharedObject2& so = *SharedObject2::GetInstance();
  switch (table) {
    case IconTable::Equip:
      return IconOf(so.equipList, so.HashTableEquip, name ? &EquipInfo::K_Name : &EquipInfo::Item_Icon, id,
                    "equipment");
    case IconTable::Costume:
      return IconOf(so.costumeList, so.HashTableCos, name ? &CostumeInfo::K_Name : &CostumeInfo::ItemIcon, id,
                    "costume");
    case IconTable::Supply:
      return IconOf(so.useList, so.HashTableUse, name ? &UseInfo::K_Name : &UseInfo::Item_Icon, id, "supply");
    case IconTable::Bait:
      return IconOf(so.baitList, so.HashTableBait, name ? &BaitInfo::K_Name : &BaitInfo::Item_Icon, id,
                    "bait");
  }
  return {};
}

std::string Icon(IconTable table, const std::string& id) { return RowText(table, id, false); }

}  // namespace

std::string ItemName(IconTable table, const std::string& id) { return RowText(table, id, true); }

namespace {

void SetIcon(GameObject& panel, const Worn& w) {
  const std::string icon = Icon(w.table, w.id);
  // With no icon text the sprite keeps its last picture.
  if (!icon.empty()) SetSprite(Part(panel, std::string("Item/") + w.iconChild), icon);
}

// The repair mark shows below durability 4.
void Repair(GameObject& panel, const Worn& w) {
  // Number reads an empty text as 0, which would show the mark, so callers test for an empty
  // durability first. "3" shows the mark, "4" hides it.
  Show(Part(panel, "Icon_repair"), Number(w.dur, std::string(w.slot) + " durability") < 4);
}

void Durabilities(GameObject& panel, const Worn& w) {
  SetText(Part(panel, "PanelDur/NowDur"), w.dur);
  SetText(Part(panel, "PanelDur/MaxDur"), w.maxDur);
}

void Growth(GameObject& panel, const Worn& w) {
  // Compared as text, not as numbers, so two empty values count as equal too.
  const bool atMax = w.growth == w.maxGrowth;
  Show(Part(panel, "Panel_upgrade"), !atMax);
  if (!atMax) SetText(Part(panel, "Panel_upgrade/Label_num"), w.growth);
  Show(Part(panel, "Sprite (icon_max)"), atMax);
}

void Handler(GameObject& panel, const Worn& w, bool withSeq) {
  // A redraw reuses the component and overwrites its fields. Without `withSeq` the sequence number
  // stays as it was.
  auto* click = panel.GetOrAddComponent<ClickMyEquipItemDetail>();
  click->m_SlotName = w.slot;
  click->m_ItemName = w.id;
  if (withSeq) click->m_ItemSeqNum = w.seq;
}

// The grade box with its sprite, shown only for a worn grade.
void GradeBox(GameObject& panel, const std::string& box) {
  GameObject* grade = Part(panel, "Icon_grade");
  const bool worn = box != "noEquip";
  Show(grade, worn);
  if (worn) SetSprite(grade, box);
}

// The start of an equipment or costume slot: the grade box keeps its state, even for
// "noEquip"; an empty durability leaves the repair mark as it was.
void GradeIconAndDurability(GameObject& panel, const Worn& w) {
  SetSprite(Part(panel, "Icon_grade"), cMyRoomPanel::GetGradeIcon(w.grade));
  SetIcon(panel, w);
  if (!w.dur.empty()) Repair(panel, w);
  Durabilities(panel, w);
}

// Hands the panel back so that callers can log and test in one condition. The slot name goes into
// the message because a null panel has no path to print.
GameObject* Checked(GameObject* panel, const Worn& w) {
  if (!panel) kitui::WarnOnce(std::string("my-info: no worn-slot panel for ") + w.slot + "; not drawn");
  return panel;
}

}  // namespace

int Number(const std::string& text, const std::string& what) {
  // Tested before parsing, so an absent value gives 0 without a warning.
  if (text.empty()) return 0;
  if (auto n = engine::TryParseInt32(text)) return *n;
  WarnOnce("my-info: " + what + " \"" + text + "\" is no whole number; read as 0");
  return 0;
}

void ResetLog() { Logged().clear(); }

void DrawEquip(GameObject* panel, const Worn& w) {
  if (!Checked(panel, w)) return;
  GradeIconAndDurability(*panel, w);
  GameObject* enchant = Part(*panel, "Enchant");
  Show(enchant, w.enchant != "0");
  if (w.enchant != "0") SetText(enchant, "+" + w.enchant);
  Handler(*panel, w, true);
  GameObject* star = Part(*panel, "Sprite (Icon_Synth_Star)");
  // A synth of "2" picks the sprite "Icon_GlobalSynth2"; "0" hides the star and leaves its sprite
  // name alone.
  Show(star, w.synth != "0");
  if (w.synth != "0") SetSprite(star, "Icon_GlobalSynth" + w.synth);
}

void DrawCostume(GameObject* panel, const Worn& w) {
  if (!Checked(panel, w)) return;
  GradeIconAndDurability(*panel, w);
  Growth(*panel, w);
  Handler(*panel, w, true);
}

void DrawAccessory(GameObject* panel, const Worn& w) {
  if (!Checked(panel, w)) return;
  const std::string box = cMyRoomPanel::GetGradeIcon(w.grade);
  GradeBox(*panel, box);
  // The grade decides, not the id: SetIcon below finds row 0 for an unmapped empty id, and hiding
  // the icon keeps that picture off an empty slot.
  Show(Part(*panel, std::string("Item/") + w.iconChild), box != "noEquip");
  if (box == "noEquip") {
    // Growth is bypassed here because two empty values would make it show the max mark.
    Show(Part(*panel, "Panel_upgrade"), false);
    Show(Part(*panel, "Sprite (icon_max)"), false);
  } else {
    Growth(*panel, w);
  }
  SetIcon(*panel, w);
  // The labels go blank with an empty durability, so the slash between them must go as well.
  Show(Part(*panel, "PanelDur/DurSlash"), !w.dur.empty());
  if (!w.dur.empty()) Repair(*panel, w);
  Durabilities(*panel, w);
  Handler(*panel, w, true);
}

void DrawSupply(GameObject* panel, const Worn& w, bool groundBait) {
  if (!Checked(panel, w)) return;
  const std::string box = cMyRoomPanel::GetGradeIcon(w.grade);
  GradeBox(*panel, box);
  GameObject* icon = Part(*panel, std::string("Item/") + w.iconChild);
  Show(icon, groundBait ? !w.id.empty() : box != "noEquip");
  // An empty ground bait id is not looked up, since it could fetch row 0's icon. Line and bait are
  // looked up regardless; their icon is hidden by the grade above.
  if (!groundBait || !w.id.empty()) SetIcon(*panel, w);
  std::string qty = w.qty;
  // "-1" must be caught before the integer test, which would let it through as a plain number.
  // Other integers and an empty text are shown as they came; unreadable text becomes "0".
  if (qty == "-1") {
    qty = CConvertKorean::GetText("14");
  } else if (!qty.empty() && !engine::TryParseInt32(qty)) {
    qty = std::to_string(Number(qty, std::string(w.slot) + " quantity"));
  }
  // Supplies have no durability, so the slash label carries the quantity and the labels on either
  // side are hidden below.
  SetText(Part(*panel, "PanelDur/DurSlash"), qty);
  for (const char* hidden : {"PanelDur/MaxDur", "PanelDur/NowDur", "Enchant"})
    Show(Part(*panel, hidden), false);
  Handler(*panel, w, false);
}

}  // namespace wornslot
