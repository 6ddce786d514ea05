/*
 * Turns a hooked fish's record, its factor and the player's level and stats into the fight's
 * strength, movement, tension and reeling figures, and leaves them in the SharedObject2 singleton.
 * A bonus is added to one and multiplied with its base, so a missing bonus keeps the base
 * unchanged while a missing base gives 0. Bad data never stops the work: the value is stored all
 * the same and at most a warning is logged.
 */
#include "fishing/session/answers/FightValues.h"

#include <cstdio>

#include "character/basic/CharacterInfoEx.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/state/SharedObject2.h"
#include "data/fish/FishAddStrengthTable.h"
#include "data/fish/FishMoveMentTable.h"
#include "data/fishing/LevBasicState.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

namespace fightvalues {
namespace {

// The test is written as a negation so that NaN, which fails every comparison, is warned about
// too.
void WarnNotPositive(const std::string& what, const char* value, float v) {
  if (!(v > 0)) engine::Log::Warning(what + ": " + value + " is " + std::to_string(v) + ", not positive");
}

}  // namespace

float TableFloat(const engine::OptString& text) {
  return text ? engine::TryParseFloat(*text).value_or(0) : 0;
}

float TableFloat(const engine::OptText& text) { return text ? engine::TryParseFloat(*text).value_or(0) : 0; }

// The text has to match a table key exactly: 0.1f widened to double is slightly above 0.1 but
// still prints "0.1". From ten million upwards the format turns to exponents, so 12345678 gives
// "1.234568e+07".
std::string FactorKey(float factor) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(factor));
  return buffer;
}

void SetFishFightValues(const cFishInfo& fish, float factor, const std::string& what) {
  SharedObject2& so = *SharedObject2::GetInstance();
  const std::string key = FactorKey(factor);
  const float addStrength = TableFloat(FishAddStrengthTable::GetFishAddStrengthValue(key));
  const float addMove = TableFloat(FishMoveMentTable::GetFishAddMoveMentValue(key));
  // A base strength of 200 with an add value of 0.25 gives 250; a factor without a row adds 0 and
  // leaves 200.
  so.m_CurFishStrength = TableFloat(fish.m_FishStrength) * (addStrength + 1);
  so.m_CurFishBasicMoveValue = TableFloat(fish.m_FishMoveSpeed) * (addMove + 1);

  const CharacterInfoEx* info = CharacterInfoEx::Find();
  // No character info, no level or a level that is not a number all end as level 0, which is then
  // looked up like any other.
  const int level = info && info->lvl ? engine::TryParseInt32(*info->lvl).value_or(0) : 0;
  if (!LevBasicState::GetTensionMax(level))
    engine::Log::Warning(what + ": no level row for level " + std::to_string(level));
  const SStatusInfo& total = CCharacterStatusInfo::Total;
  // The stat is a percentage: a table maximum of 100 with a stat of 20 gives 100 * 1.2 = 120.
  // Reeling speed and recovery follow the same pattern.
  so.m_CurFishMaxTension =
      TableFloat(LevBasicState::GetTensionMax(level)) * (TableFloat(total.m_TensionEnhance) / 100 + 1);
  // The start tension comes from the fish alone, with no player bonus.
  so.m_PlayerCurTension = TableFloat(fish.m_FishStartTension);
  so.m_CurReelingSpeed =
      TableFloat(LevBasicState::GetReelingSpeed(level)) * (TableFloat(total.m_ReelSpeed) / 100 + 1);
  so.m_TensionRecovery =
      TableFloat(LevBasicState::GetTensionRecovery(level)) * (TableFloat(total.m_TensionRecovery) / 100 + 1);
  so.m_BasicTensionGrow = TableFloat(LevBasicState::GetTensionGrow(level));
  WarnNotPositive(what, "maximum tension", so.m_CurFishMaxTension);
  WarnNotPositive(what, "reeling speed", so.m_CurReelingSpeed);
}

}  // namespace fightvalues
