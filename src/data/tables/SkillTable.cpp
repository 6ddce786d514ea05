/*
 * Holds the skill rows as text in one static list that SetTabel rebuilds; until then the getters
 * find nothing and return "0". Cool-down and cut-scene time come from the first row matching skill
 * and level. The skill value instead runs through all matching rows and scales the base number by
 * a factor chosen from the fish state.
 */
#include "data/tables/SkillTable.h"

#include <optional>

#include "core/interfaces/IFeedback.h"
#include "core/interfaces/IFightingFish.h"
#include "core/interfaces/Subsystems.h"
#include "data/csv/GameTable.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

using engine::OptString;
using engine::TextOrEmpty;
using State = eFightingFishState;

namespace {

// Compares texts, so a level cell of "02" does not match level 2.
bool Matches(const SkillEffectInfo& row, const std::string& idx, const std::string& level) {
  return row.idx == idx && row.lvl == level;
}

std::string FirstMatch(int idx, int level, OptString SkillEffectInfo::*member) {
  const std::string i = std::to_string(idx);
  const std::string l = std::to_string(level);
  for (const SkillEffectInfo& row : SkillTable::SkillEffectlist) {
    // An absent cell in the matching row gives an empty text; "0" stands for no matching row.
    if (Matches(row, i, l)) return TextOrEmpty(row.*member);
  }
  return "0";
}

// A number of the row, or nothing with a warning naming the column.
std::optional<float> Number(const SkillEffectInfo& row, const OptString& cell, const char* column) {
  if (auto v = engine::TryParseFloat(TextOrEmpty(cell))) return v;
  engine::Log::Warning("SkillTable: skill " + TextOrEmpty(row.idx) + " level " + TextOrEmpty(row.lvl) +
                       " has no " + column + " number (\"" + TextOrEmpty(cell) + "\")");
  return std::nullopt;
}

}  // namespace

void SkillTable::SetTabel() {
  SkillEffectlist.clear();
  gametable::Read(reader, "Skill_Lvtable");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) {
    SkillEffectInfo row;
    row.name = c[0];
    row.idx = c[1];
    row.lvl = c[2];
    row.cooltime = c[3];
    row.cutSceneTime = c[4];
    row.value = c[5];
    row.crazy = c[6];
    row.rage = c[7];
    row.hide = c[8];
    SkillEffectlist.push_back(std::move(row));
  });
}

std::string SkillTable::GetSkillCooltime(int idx, int level) {
  return FirstMatch(idx, level, &SkillEffectInfo::cooltime);
}

std::string SkillTable::GetSkillCutScenetime(int idx, int level) {
  return FirstMatch(idx, level, &SkillEffectInfo::cutSceneTime);
}

std::string SkillTable::GetSkillValue(int idx, int level) {
  // Without a "FightingFish" object in the scene the value is worked out for the Normal state.
  State state = State::eFightingFishState_Normal;
  if (engine::GameObject* fish = engine::GameObject::Find("FightingFish")) {
    state = Subsystems::Get<IFightingFish>().GetFishState(*fish);
  }
  return GetSkillValue(idx, level, state);
}

std::string SkillTable::GetSkillValue(int idx, int level, eFightingFishState state) {
  const std::string i = std::to_string(idx);
  const std::string l = std::to_string(level);
  // Stays "0" unless a matching row yields a value; each later one that does overwrites it.
  std::string result = "0";
  for (const SkillEffectInfo& row : SkillEffectlist) {
    if (!Matches(row, i, l)) continue;
    const std::optional<float> v = Number(row, row.value, "value");
    // A base value that is no number drops the row in every state, Normal included.
    if (!v) continue;
    engine::Log::Debug("Skill base value : " + engine::NumberText(*v));
    engine::Log::Debug("Current Fish State : " + TextOrEmpty(row.rage));
    const OptString* factor = nullptr;
    const char* column = "";
    switch (state) {
      case State::eFightingFishState_Normal:
        result = TextOrEmpty(row.value);
        // Continues the row loop, not just the switch, so a later matching row can still replace
        // this text.
        continue;
      case State::eFightingFishState_Rage:
        factor = &row.rage;
        column = "rage";
        break;
      case State::eFightingFishState_Crazy:
        factor = &row.crazy;
        column = "crazy";
        break;
      case State::eFightingFishState_Hide:
        factor = &row.hide;
        column = "hide";
        break;
      default:
        // A state without a factor column leaves the result untouched.
        continue;
    }
    // The factor is a share added to the base: value 10 with rage 0.5 gives 10 x 1.5 = 15. If the
    // factor is no number, the warning is logged and the earlier result stands.
    if (const std::optional<float> f = Number(row, *factor, column)) {
      result = engine::NumberText(*v * (1.0f + *f));
    }
  }
  return result;
}

// The delay is taken by value, so it stays valid in the coroutine while it is suspended.
engine::Routine SkillTable::StopVibe(float sec) {
  co_await engine::WaitForSeconds(sec);
  Subsystems::Get<IFeedback>().StopVibe();
}
