/*
 * Looks a skill up by id or button name in one constant table, so the pointers it returns stay
 * valid for the whole run and are not to be freed.
 */
#include "upgrade/enchant/EnchantSkills.h"

#include <array>

#include "data/CConvertKorean.h"

namespace enchantskills {
namespace {

using P = cMyRoomPanel;

// Entries follow the field order of Skill, ending in four pointers to cMyRoomPanel members that
// need a panel object to be read. The button name "Lratk" leads to id "lar" and icon "S_LRatk";
// letter case counts.
const std::array<Skill, 3> kSkills = {{
    {"up", "Jerk", "41", "113", "116", "S_jerk", &P::m_UpSkillTimeObj, &P::m_UpSkillCollTimeObj,
     &P::m_UpSkillNextTimeObj, &P::m_UpSkillNextCollTimeObj},
    {"lar", "Lratk", "39", "114", "117", "S_LRatk", &P::m_LeftRightSkillTimeObj, &P::m_LeftRightCollTimeObj,
     &P::m_LeftRightSkillNextTimeObj, &P::m_LeftRightSkillNextCollTimeObj},
    {"down", "pumping", "40", "115", "118", "S_pumping", &P::m_DownSkillTimeObj, &P::m_DownSkillCollTimeObj,
     &P::m_DownSkillNextTimeObj, &P::m_DownSkillNextCollTimeObj},
}};

}  // namespace

const Skill* ById(std::string_view id) {
  for (const Skill& s : kSkills)
    if (id == s.id) return &s;
  return nullptr;
}

const Skill* ByButton(std::string_view button) {
  for (const Skill& s : kSkills)
    if (button == s.button) return &s;
  return nullptr;
}

std::string DisplayName(std::string_view id) {
  const Skill* s = ById(id);
  return s ? CConvertKorean::GetText(s->nameText) : std::string();
}

std::string Icon(std::string_view id) {
  const Skill* s = ById(id);
  return s ? s->icon : std::string();
}

}  // namespace enchantskills
