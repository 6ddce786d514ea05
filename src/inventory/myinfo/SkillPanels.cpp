/*
 * Draws the skill popup of the my-info screen, with one table entry per skill in place of separate
 * code for each. SetSkillInfo writes the three level labels and then, for the skill selected in
 * SharedObject2, runs the panel's own effect method and its cost or default method. DrawEffect
 * fills the current and next values from SkillTable, while DrawPrice writes the levels and costs
 * held in SkillEnchantPrice. Both switch the enchant button, so the later call decides whether it
 * is visible.
 */
#include "inventory/myinfo/SkillPanels.h"

#include <array>
#include <climits>
#include <optional>
#include <string_view>

#include "character/ui/Widgets.h"
#include "core/records/SkillDataInfo.h"
#include "core/records/SkillEnchantPrice.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/tables/SkillTable.h"
#include "inventory/myinfo/WornSlots.h"
#include "inventory/myinfo/cMyRoomPanel.h"
#include "platform/GameObject.h"
#include "platform/NetNumber.h"

using engine::GameObject;

namespace skillpanel {

namespace {

using Label = cMyRoomPanel::Ref cMyRoomPanel::*;
using P = cMyRoomPanel;

// Ends in a slash because the rest of the path is appended directly; the whole is looked up below
// the "UI" object.
constexpr const char* kPopup = "Camera/PanelpopupSkill/SkillPopup/";
// The captions beside a skill's next-level values, shown only while there is a next level.
constexpr std::array<const char*, 5> kNextCaptions = {"LabelCoolTime2", "LabelCoolTimeUnit2", "LabelEffect2",
                                                      "LabelLv.2", "Labelunit2"};

// Describes a skill by pointers to panel members, so the same drawing code works for any skill on
// whichever panel it is given. `level` points at the live record, not at a copy.
struct Skill {
  std::string_view type;  // the selected-skill id
  int index;              // the "Skill_Lvtable" index
  const char* group;      // the popup's group object
  std::string* level;
  void (P::*drawEffect)();
  bool percent;  // the side skill shows its value as a whole percentage
  Label levelLabel, curLevel, nextLevel, effect, cool, nextEffect, nextCool;
};

// The seven labels at the end of an entry share one type, so two swapped ones still compile and
// simply write into each other's place. Their order is that of the struct.
const std::array<Skill, 3> kSkills = {{
    {"up", 1, "Jerk", &SkillDataInfo::m_UpSkillLev, &P::SetUpSkillInfo, false, &P::m_UpSkillLevObj,
     &P::m_UpSkillCurLevObj, &P::m_UpSkillNextLevObj, &P::m_UpSkillTimeObj, &P::m_UpSkillCollTimeObj,
     &P::m_UpSkillNextTimeObj, &P::m_UpSkillNextCollTimeObj},
    {"lar", 2, "Lratk", &SkillDataInfo::m_LarSkillLev, &P::SetLrSkillInfo, true, &P::m_LeftRightSkillLevObj,
     &P::m_LeftRightSkillCurLevObj, &P::m_LeftRightSkillNextLevObj, &P::m_LeftRightSkillTimeObj,
     &P::m_LeftRightCollTimeObj, &P::m_LeftRightSkillNextTimeObj, &P::m_LeftRightSkillNextCollTimeObj},
    {"down", 3, "Pumping", &SkillDataInfo::m_DownSkillLev, &P::SetDownSkillInfo, false, &P::m_DownSkillLevObj,
     &P::m_DownSkillCurLevObj, &P::m_DownSkillNextLevObj, &P::m_DownSkillTimeObj, &P::m_DownSkillCollTimeObj,
     &P::m_DownSkillNextTimeObj, &P::m_DownSkillNextCollTimeObj},
}};

const Skill* Find(std::string_view type) {
  for (const Skill& s : kSkills)
    if (s.type == type) return &s;
  return nullptr;
}

// Used where a skill is named by the caller, so an unknown one is logged. SetSkillInfo uses Find
// directly, because having no skill selected ends there quietly.
const Skill* Known(const std::string& type) {
  const Skill* skill = Find(type);
  if (!skill) kitui::WarnOnce("my-info: no skill \"" + type + "\"; the skill popup is left as it was");
  return skill;
}

void Write(const P& panel, Label label, const std::string& text) {
  GameObject* obj = (panel.*label).get();
  if (!obj) {
    kitui::WarnOnce("my-info: a skill label is not bound in the scene; skipped");
    return;
  }
  kitui::SetText(obj, text);
}

GameObject* Popup(const std::string& path) {
  GameObject* ui = scenelookup::Required("UI");
  return ui ? scenelookup::Required(*ui, kPopup + path) : nullptr;
}

std::string GroupPath(const Skill& s) {
  return std::string("Panel_substance/") + s.group + "/UIPanel (Clipped View)/UIGrid";
}

// The table's value as a whole percentage, halves away from zero: 0.125 shows 13.
std::string Percent(const std::string& value) {
  const std::optional<float> v = engine::TryParseFloat(value);
  if (!v) {
    kitui::WarnOnce("my-info: the side skill's value \"" + value + "\" is no number; shown as 0");
    return "0";
  }
  // A table value of "0.2" is shown as "20"; the label gets no percent sign from here.
  return engine::FormatNumber(*v * 100.0f, "0");
}

void DrawEffect(P& panel, const Skill& s) {
  const int level = wornslot::Number(*s.level, "skill level");
  const std::string value = SkillTable::GetSkillValue(s.index, level);
  const std::string cool = SkillTable::GetSkillCooltime(s.index, level);
  // The maximum is recognised by comparing the level's text with kMaxLevel; the parsed number only
  // serves the table lookups.
  const bool max = *s.level == kMaxLevel;
  kitui::Show(Popup("Button_ench"), !max);
  kitui::Show(Popup("Panel_EnchPrice"), !max);
  kitui::Show(Popup(GroupPath(s) + "/Grid/AfterSkill"), !max);
  kitui::Show(Popup("Label_LEVEL_MAX"), max);
  // Both stay empty at the maximum. The side skill's next effect is therefore not written then,
  // since Percent would be given an empty text instead of a value.
  std::string nextValue, nextCool;
  if (!max) {
    // Level 3 reads its next values at 4. INT_MAX stays as it is, because adding 1 would overflow
    // a signed int, which is undefined behaviour.
    const int next = level < INT_MAX ? level + 1 : level;
    nextValue = SkillTable::GetSkillValue(s.index, next);
    nextCool = SkillTable::GetSkillCooltime(s.index, next);
  }
  Write(panel, s.effect, s.percent ? Percent(value) : value);
  Write(panel, s.cool, cool);
  // At the maximum the side skill's next effect keeps its text; the other two are emptied.
  if (!max || !s.percent) Write(panel, s.nextEffect, s.percent ? Percent(nextValue) : nextValue);
  Write(panel, s.nextCool, nextCool);
}

}  // namespace

void SetSkillInfo(P& panel) {
  // All three level labels are refreshed before the selection is looked at, so they are current
  // even when no known skill is selected.
  for (const Skill& s : kSkills) Write(panel, s.levelLabel, *s.level == kMaxLevel ? "MAX" : *s.level);
  const Skill* s = Find(SharedObject2::GetInstance()->m_CurSkillName);
  if (!s) return;
  (panel.*s->drawEffect)();
  if (*s->level != kMaxLevel) {
    panel.SetSkillEnchantCost(std::string(s->type));
  } else {
    panel.SetSkillDefault(std::string(s->type));
  }
  // DrawEffect can show or hide "AfterSkill" below this grid, so the grid is reset after the
  // drawing steps.
  SharedObject2::GetInstance()->ResetGrid(Popup(GroupPath(*s)));
}

void DrawEffect(P& panel, const std::string& skillType) {
  if (const Skill* s = Known(skillType)) DrawEffect(panel, *s);
}

void DrawPrice(P& panel, const std::string& skillType, bool withPrice) {
  const Skill* selected = Known(skillType);
  if (!selected) return;
  using E = SkillEnchantPrice;
  // The level labels of all three skills get the same values, whichever is selected; only the
  // captions further down are limited to the selected skill's group.
  for (const Skill& s : kSkills) {
    Write(panel, s.curLevel, E::m_CurEnchantLev);
    Write(panel, s.nextLevel, withPrice ? E::m_NextEnchantLev : std::string());
  }
  Write(panel, &P::m_SkillEnchantGold, withPrice ? E::m_CostGold : std::string());
  Write(panel, &P::m_SkillEnchantCoupon, withPrice ? E::m_CostEnchantCoupon : std::string());
  // The captions are found through the parent of the selected skill's next-level label. If that
  // label is not bound they are skipped, and the enchant button is still set.
  GameObject* next = (panel.*selected->nextLevel).get();
  if (GameObject* group = next ? next->parent() : nullptr) {
    for (const char* caption : kNextCaptions) kitui::Show(kitui::Part(*group, caption), withPrice);
  }
  kitui::Show(Popup("Button_ench"), withPrice);
}

}  // namespace skillpanel
