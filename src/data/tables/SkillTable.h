#pragma once
// The per-level numbers of the three fight skills from "Skill_Lvtable": cool-down, cut-scene
// time and the value, which grows while the hooked fish rages, is crazy or hides. Reloaded
// after a language change.
#include <string>
#include <vector>

#include "core/language/LocalTableSetter.h"
#include "core/records/SkillEffectInfo.h"
#include "core/records/eFightingFishState.h"
#include "data/csv/CSVReader.h"
#include "platform/Routine.h"

class SkillTable : public LocalTableSetter {
 public:
  static inline std::vector<SkillEffectInfo> SkillEffectlist;
  CSVReader reader;

  /// Fills SkillEffectlist anew from every row after the header.
  void SetTabel() override;

  /// `cooltime` of the first row for (idx, level); "0" when none.
  static std::string GetSkillCooltime(int idx, int level);
  /// `cutSceneTime` of the first row for (idx, level); "0" when none.
  static std::string GetSkillCutScenetime(int idx, int level);
  /// The skill's value in the current fish state (that of the object "FightingFish", else
  /// Normal): the value text as written while Normal, value x (1 + rage / crazy / hide) while
  /// raging, crazy or hiding, else "0". With several rows for (idx, level) the last decides.
  static std::string GetSkillValue(int idx, int level);
  /// The same in a given state.
  static std::string GetSkillValue(int idx, int level, eFightingFishState state);

  /// A routine: after `sec` seconds stops the device vibration.
  engine::Routine StopVibe(float sec);

  static void ResetForTests() { SkillEffectlist.clear(); }
};
