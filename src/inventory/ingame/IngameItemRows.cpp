/*
 * Turns what is worn in a slot into the texts the item popup shows. FindPanel matches a scene
 * object's name to its kPanels entry; that entry's table and worn id then go to Lookup, which
 * finds the row's position in the table's map and copies the row's columns into a Row. The grade
 * functions pass a grade column through GradeCode first, so a code and a grade name end at the
 * same kGrades entry. The item tables belong to SharedObject2 and are only read here.
 */
#include "inventory/ingame/IngameItemRows.h"

#include <array>
#include <string_view>
#include <vector>

#include "character/supply/FishingSupplyInfo.h"
#include "character/supply/useSelectInfo.h"
#include "character/ui/Widgets.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "core/state/SharedObject2.h"
#include "platform/NetNumber.h"

namespace ingameitem {

namespace {

void WarnOnce(const std::string& text) { kitui::WarnOnce(text); }

using engine::TextOrEmpty;
using IC = ItemCount;

// Each entry stores the addresses of the worn id, sequence, counters and quantity, not their
// values, so a Panel reads what is worn at the moment of use. The three closing flags are
// repairMark, wearOff and repair, in that order. Wherever repairMark is true, `now` must be set
// too, because the click handler dereferences it without a test. Names are matched exactly, so
// "PanelAccesory" has to stay spelled like the scene object.
const std::array<Panel, 9> kPanels = {{
    {"PanelRod", "0", Table::Equip, "ItemRod", &equipSelectInfo::mRodID, &equipSelectInfo::mRodSeq,
     &IC::RodCount, &IC::RodMaxCount, nullptr, true, false, true},
    {"PanelFloat", "4", Table::Equip, "ItemFloat", &equipSelectInfo::mFloatName, &equipSelectInfo::mFloatSeq,
     &IC::FloatCount, &IC::FloatMaxCount, nullptr, true, false, true},
    {"PanelBait", "2", Table::Bait, "ItemBait", &useSelectInfo::mBaitName, &useSelectInfo::mBaitSeq, nullptr,
     nullptr, &FishingSupplyInfo::m_BaitQty, false, false, true},
    {"PanelGbait", "3", Table::Supply, "ItemGbait", &useSelectInfo::mGBaitName, &useSelectInfo::mGBaitSeq,
     &IC::GBaitCount, &IC::GBaitMaxCount, &FishingSupplyInfo::m_ChumQty, false, true, false},
    {"PanelGut", "1", Table::Supply, "ItemFishinggut", &useSelectInfo::mLineName, &useSelectInfo::mLineSeq,
     nullptr, nullptr, &FishingSupplyInfo::m_LineQty, false, false, true},
    {"PanelHair", "5", Table::Costume, "ItemHair", &cosSelectInfo::mHairName, &cosSelectInfo::mHairSeq,
     &IC::HairCount, &IC::HairMaxCount, nullptr, true, false, true},
    {"PanelUpper", "6", Table::Costume, "ItemUpper", &cosSelectInfo::mUpperName, &cosSelectInfo::mUpperSeq,
     &IC::UpperCount, &IC::UpperMaxCount, nullptr, true, false, true},
    {"PanelPants", "7", Table::Costume, "ItemPants", &cosSelectInfo::mPantsName, &cosSelectInfo::mPantsSeq,
     &IC::PantsCount, &IC::PantsMaxCount, nullptr, true, false, true},
    {"PanelAccesory", "8", Table::Costume, "ItemAccessory", &cosSelectInfo::mAccessoryName,
     &cosSelectInfo::mAccessorySeq, &IC::AccessoryCount, &IC::AccessoryMaxCount, nullptr, true, true, true},
}};

// The row at the position `positions` gives `id`, through `fill`.
template <class R, class Fill>
Row At(const std::vector<R>& rows, const SharedObject2::TextTable& positions, const std::string& id,
       const char* table, Fill fill) {
  int at = 0;
  // An id without a position keeps `at` at 0, so an empty slot's "" normally reads row 0; the
  // missing entry itself is not logged.
  if (auto it = positions.find(id); it != positions.end()) {
    auto n = engine::TryParseInt32(it->second);
    if (!n)
      WarnOnce(std::string("item popup: the ") + table + " position \"" + it->second + "\" of \"" + id +
               "\" is no whole number; row 0 read");
    at = n.value_or(0);
  }
  // The sign is tested first, so the cast only sees values from 0 up. An empty table ends here as
  // well, since position 0 is not below a size of 0.
  if (at < 0 || static_cast<std::size_t>(at) >= rows.size()) {
    WarnOnce(std::string("item popup: the ") + table + " table has no row " + std::to_string(at) + " for \"" +
             id + "\"; shown empty");
    return {};
  }
  Row row;
  fill(rows[static_cast<std::size_t>(at)], row);
  return row;
}

struct Grade {
  std::string_view code, nameKey, icon;
};
// Legend has code "1" but text key "102", outside the run of the others, so a key cannot be
// computed from its code.
constexpr std::array<Grade, 4> kGrades = {{
    {"0", "45", "icon_normal"},
    {"1", "102", "icon_legend"},
    {"2", "46", "icon_rare"},
    {"3", "47", "icon_unique"},
}};

// "grade_legend" becomes "1" and finds the second entry. An unknown grade becomes "", which equals
// no code, so the result is null; otherwise the pointer refers to static data and never expires.
const Grade* FindGrade(const std::string& grade) {
  const std::string code = GradeCode(grade);
  for (const Grade& g : kGrades)
    if (g.code == code) return &g;
  return nullptr;
}

// Equipment and supply rows share their columns.
constexpr auto FillGear = [](const auto& r, Row& o) {
  // The values follow the order in which Row declares its members, and all of them are strings, so
  // reordering Row would shift columns without a compile error. `model` is left out and therefore
  // becomes empty.
  o = {TextOrEmpty(r.K_Name),  TextOrEmpty(r.Need_level), TextOrEmpty(r.Item_Icon), TextOrEmpty(r.Item_grade),
       TextOrEmpty(r.Price),   TextOrEmpty(r.Desc),       TextOrEmpty(r.Atk),       TextOrEmpty(r.Cri_per),
       TextOrEmpty(r.Exp_per), TextOrEmpty(r.Gold_per)};
};
// The model has to be set after FillGear, which assigns the whole Row and would clear it again.
constexpr auto FillEquip = [](const EquipInfo& r, Row& o) {
  FillGear(r, o);
  o.model = TextOrEmpty(r._3D_Randering);
};

}  // namespace

Row Lookup(Table table, const std::string& id) {
  const SharedObject2& so = *SharedObject2::GetInstance();
  switch (table) {
    case Table::Equip:
      return At(so.equipList, so.HashTableEquip, id, "equipment", FillEquip);
    case Table::Bait:
      return At(so.baitList, so.HashTableBait, id, "bait", [](const BaitInfo& r, Row& o) {
        // The two empty braces hold the places of `atk` and `cri`, so that the last two columns
        // land in `exp` and `gold`.
        o = {TextOrEmpty(r.K_Name),
             TextOrEmpty(r.Need_level),
             TextOrEmpty(r.Item_Icon),
             TextOrEmpty(r.Item_grade),
             TextOrEmpty(r.Price),
             TextOrEmpty(r.Desc),
             {},
             {},
             TextOrEmpty(r.Exp_Per),
             TextOrEmpty(r.Gold_Per)};
      });
    case Table::Supply:
      return At(so.useList, so.HashTableUse, id, "supply", FillGear);
    case Table::Costume:
      return At(so.costumeList, so.HashTableCos, id, "costume", [](const CostumeInfo& r, Row& o) {
        o = {TextOrEmpty(r.K_Name),    TextOrEmpty(r.NeedLevel),    TextOrEmpty(r.ItemIcon),
             TextOrEmpty(r.ItemGrade), TextOrEmpty(r.Price),        TextOrEmpty(r.Desc),
             TextOrEmpty(r.Atk),       TextOrEmpty(r.Cri_per),      TextOrEmpty(r.Exp_per),
             TextOrEmpty(r.Gold_per),  TextOrEmpty(r._3D_Rendering)};
      });
    case Table::Skill:
      return At(so.skillList, so.HashTableSkill, id, "skill", [](const SkillInfo& r, Row& o) {
        // Skills fill no grade: the fourth place stays empty, and GradeCode turns that into "",
        // which is no grade.
        o = {
            TextOrEmpty(r.K_Name),  TextOrEmpty(r.NeedLevel), TextOrEmpty(r.ItemIcon), {},
            TextOrEmpty(r.Price),   TextOrEmpty(r.Desc),      TextOrEmpty(r.Atk),      TextOrEmpty(r.Cri_per),
            TextOrEmpty(r.Exp_per), TextOrEmpty(r.Gold_per)};
      });
  }
  // Reached only by a value outside the enumerators, as each case returns.
  return {};
}

const Panel* FindPanel(const std::string& name) {
  for (const Panel& p : kPanels)
    if (name == p.name) return &p;
  return nullptr;
}

std::string GradeCode(const std::string& grade) {
  if (grade == "0" || grade == "1" || grade == "2" || grade == "3") return grade;
  // The grade names too, "normal" in its misspelt forms as well.
  if (grade == "grade_normal" || grade == "grade_nomal" || grade == "grade_noraml") return "0";
  if (grade == "grade_legend") return "1";
  if (grade == "grade_rare") return "2";
  if (grade == "grade_unique") return "3";
  return {};
}

std::string GradeNameKey(const std::string& grade) {
  const Grade* g = FindGrade(grade);
  return g ? std::string(g->nameKey) : std::string();
}

std::string GradeIcon(const std::string& grade) {
  const Grade* g = FindGrade(grade);
  return g ? std::string(g->icon) : std::string("itembox_empty");
}

}  // namespace ingameitem
