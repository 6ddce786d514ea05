/*
 * Ties each of the 27 wire keys to its field in the stat sheet, its field in the gap record, its
 * panel label and its text style, so that code handling a stat block can loop over one constant
 * table. The label helpers turn a row into paths below the status panel. The number helpers turn
 * received texts into floats and floats back into whole-number text.
 */
#include "character/stats/StatBlock.h"

#include "platform/NetNumber.h"

namespace {

using S = SStatusInfo;
using G = StatGapInfo;
using T = StatText;

// The member pointers let one row serve any SStatusInfo or StatGapInfo object. Key and label are
// separate columns because some differ: "attack" is drawn in "Label_atk_value", "gold_inc" in
// "Label_gold_value". An extra row does not compile, but a missing one does and leaves a last row
// with null member pointers, so add or remove a key together with the array size.
const std::array<StatKey, 27> kKeys = {{
    {"attack", &S::Atk, &G::m_Atk, "atk", T::Plain, "[-]"},
    {"critical", &S::Cri_Per, &G::m_CriPer, "critical", T::Percent, "%[-]"},
    {"reel_speed", &S::m_ReelSpeed, &G::m_ReelingSpeed, "reelspeed", T::Percent, "[-]"},
    {"tension_recovery", &S::m_TensionRecovery, &G::m_TensionRecovery, "tensionrecovery", T::Percent, "[-]"},
    {"tension_resist", &S::m_TensionResist, &G::m_TensionResist, "tension_resist", T::Percent, "[-]"},
    {"tension_enhance", &S::m_TensionEnhance, &G::m_TensionEnhance, "tension_enhance", T::Bonus, "[-]"},
    {"high_tension_resist", &S::m_HighTensionResist, &G::m_HighTensionResist, "high_tension_resist",
     T::Percent, "[-]"},
    {"high_tension_attack_inc", &S::m_HigtTensionAttackInc, &G::m_HighTensionAttackInc,
     "high_tension_attack_inc", T::Percent, "[-]"},
    {"fish_recovery_resist", &S::m_FishRecoveryResist, &G::m_FishRecoveryResist, "fish_recovery_resist",
     T::Percent, "[-]"},
    {"hold_move_resist", &S::m_HoldMoveResist, &G::m_HoldMoveResist, "hold_move_resist", T::Percent, "[-]"},
    {"fish_move_jam", &S::m_FishMoveJam, &G::m_FishMoveJam, "fish_move_jam", T::Percent, "[-]"},
    {"hold_time_enhance", &S::m_HoldTimeEnhance, &G::m_HoldTimeEnhance, "hold_time_enhance", T::Bonus, "[-]"},
    {"gold_inc", &S::Gold_Per, &G::m_GoldPer, "gold", T::Percent, "%[-]"},
    {"exp_inc", &S::Exp_Per, &G::m_ExpPer, "exp", T::Percent, "%[-]"},
    {"time_enhance", &S::m_FishTime, &G::m_FishTime, "time_enhance", T::Bonus, "[-]"},
    {"distance_rage_raise", &S::m_DistanceRageRaise, &G::m_DistanceRageRaise, "distance_rage_raise", T::Bonus,
     "[-]"},
    {"attack_rage_raise", &S::m_AttackRageRaise, &G::m_AttackRageRaise, "attack_rage_raise", T::Bonus, "[-]"},
    {"skill_rage_raise", &S::m_SkillRageRaise, &G::m_SkillRageRaise, "skill_rage_raise", T::Bonus, "[-]"},
    {"hold_rage_raise", &S::m_HoldRageRaise, &G::m_HoldRageRaise, "hold_rage_raise", T::Bonus, "[-]"},
    {"reel_rage_raise", &S::m_ReelRageRaise, &G::m_ReelRageRaise, "reel_rage_raise", T::Bonus, "[-]"},
    {"anger_rage_descend", &S::m_AngerRageDescend, &G::m_AngerRageDescend, "anger_rage_descend", T::Bonus,
     "[-]"},
    {"crazy_rage_descend", &S::m_CrazyRageDescend, &G::m_CrazyRageDescend, "crazy_rage_descend", T::Bonus,
     "[-]"},
    {"dive_rage_descend", &S::m_DiveRageDescend, &G::m_DiveRageDescend, "dive_rage_descend", T::Bonus, "[-]"},
    {"release_rage_descend", &S::m_ReleaseRageDescend, &G::m_ReleaseRageDescend, "release_rage_descend",
     T::Bonus, "[-]"},
    {"ph_tension_penalty", &S::m_PHTensionPenalty, &G::m_PhTensionPenalty, "ph_tension_penalty", T::Percent,
     "[-]"},
    {"ph_impact", &S::m_PHImpact, &G::m_PhImpact, "ph_impact", T::Percent, "[-]"},
    {"ph_tension_recovery", &S::m_PHTensionRecovery, &G::m_PhTensionRecovery, "ph_tension_recovery",
     T::Percent, "[-]"},
}};

}  // namespace

const std::array<StatKey, 27>& StatKeys() { return kKeys; }

// The "exp_inc" row gives "Info_Scroll/Label_exp_value"; the path uses the label, not the key.
std::string StatValueLabel(const StatKey& k) {
  return "Info_Scroll/Label_" + std::string(k.label) + "_value";
}

std::string StatGapLabel(const StatKey& k) {
  return "Info_Scroll/Label_" + std::string(k.label) + "_revision";
}

// Only an absent text gives 0 here; an empty text counts as present and still goes to the parser.
float StatNumber(const engine::OptString& text) { return text ? engine::ParseFloat(*text) : 0.0f; }

std::string StatWhole(float value) {
  std::string s = engine::FormatNumber(value, "0");
  // A small negative such as -0.3 rounds to zero but can keep its sign in the text. The match is
  // exact, so "-5" passes unchanged.
  if (s == "-0") s = "0";
  return s;
}
