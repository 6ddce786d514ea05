/*
 * Fills one copy of the row template from one owned-item record, with one function for equipment
 * and costumes and another for supplies. Each first attaches an InvenItemComp holding what
 * identifies the item, then sets labels and sprites on the row's named children. The popup's list
 * builder passes these functions as its fill step and calls them once per listed record.
 */
#include "inventory/ingame/IngameListRows.h"

#include "character/detail/DetailWidgets.h"
#include "character/ingame/InvenItemComp.h"
#include "character/lists/MyItemRecords.h"
#include "character/ui/Widgets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "data/CConvertKorean.h"
#include "platform/GameObject.h"
#include "platform/NetNumber.h"

using engine::GameObject;

namespace ingamelist {

namespace {

// The row's direct child; a template that lacks it is logged once and the step skipped.
GameObject* Child(GameObject& row, const char* name) {
  GameObject* child = row.FindChild(name);
  if (!child) kitui::WarnOnce(std::string("item list: a row has no \"") + name + "\"; skipped");
  return child;
}

void Text(GameObject& row, const char* name, const std::string& text) {
  kitui::SetText(Child(row, name), text);
}
void Shown(GameObject& row, const char* name, bool shown) { kitui::Show(Child(row, name), shown); }

// Another grade leaves the template's box.
void Box(GameObject& row, const std::string& grade) {
  const std::string box = GradeBox(grade);
  if (!box.empty()) detailui::SetSprite(Child(row, "SlicedSprite (bg_itemspace)"), box);
}

}  // namespace

// Accepts only the bare codes, unlike ingameitem::GradeCode: "grade_rare" gives "" here, and the
// row keeps the box of its template.
std::string GradeBox(const std::string& grade) {
  if (grade == "0") return "itembox_normal";
  if (grade == "1") return "itembox_legend";
  if (grade == "2") return "itembox_rare";
  if (grade == "3") return "itembox_unique";
  return {};
}

void FillItemRow(GameObject& row, const MyItemData& d, const std::string& ctg) {
  auto* data = row.AddComponent<InvenItemComp>();
  data->Ctg = ctg;
  data->Seq = d.m_IssueSeq;
  data->Now = d.m_CurDur;
  data->Max = d.m_MaxDur;

  // The level is compared as text: "0" hides the label, while "3" shows it as "+3".
  const bool enchanted = d.m_EnchantLev != "0";
  Shown(row, "Enchant", enchanted);
  if (enchanted) Text(row, "Enchant", "+" + d.m_EnchantLev);
  Box(row, d.m_ItemGrade);
  // A durability that is no whole number leaves the mark as the template has it.
  if (auto dur = engine::TryParseInt32(d.m_CurDur)) Shown(row, "Icon_repair", *dur < 4);
  Text(row, "NowDur", d.m_CurDur);
  Text(row, "MaxDur", d.m_MaxDur);
  for (const char* shown : {"NowDur", "DurSlash", "MaxDur"}) Shown(row, shown, true);
  // Only a record marked "G" shows its growth; for the others both growth labels are hidden, so no
  // text of the template remains visible.
  const bool grows = d.m_GrowOrEnch == "G";
  Shown(row, "Label_num", grows);
  Shown(row, "Label_text", grows);
  if (grows) Text(row, "Label_num", d.m_Growth);
  GlobalFunc::SetIcon(&row, d.m_ItemID, "0");
  detailui::SynthStar(Child(row, "Sprite (Icon_Synth_Star)"), d.m_Synth_lvl);
}

void FillSupplyRow(GameObject& row, const MyItemSupplyData& d, const std::string& ctg) {
  auto* data = row.AddComponent<InvenItemComp>();
  // A supply is identified by item id and quantity, where an equipment row carries the issue
  // sequence and the durability.
  data->Ctg = ctg;
  data->m_ItemID = d.m_ItemID;
  data->m_Qty = d.m_ItemQty;

  Box(row, d.m_ItemGrade);
  // Not every row template has the mark.
  if (GameObject* mark = row.FindChild("SpriteGrade"))
    detailui::SetSprite(mark, GlobalFunc::GetGradeDetailIconByGrade(d.m_ItemGrade));
  // A supply has a single number, so it takes the middle label that holds the slash on equipment
  // rows; the labels on either side are hidden below.
  Text(row, "DurSlash", d.m_ItemQty == "-1" ? CConvertKorean::GetText("14") : d.m_ItemQty);
  Shown(row, "NowDur", false);
  Shown(row, "DurSlash", true);
  for (const char* hidden : {"MaxDur", "Label_num", "Label_text"}) Shown(row, hidden, false);
  GlobalFunc::SetIcon(&row, d.m_ItemID, "0");
}

}  // namespace ingamelist
