#pragma once
// The growth blocks of the two growth answers, each field the text of its snake-case key
// (m_HoldTimeEnhance from "hold_time_enhance"), except m_Ability, which holds the ability's
// server text, and m_FishMoveJam, capped at the dispatcher's move-jam limit. Values, copied whole.
#include <string>

/// The current block of an owned item's growth answer ("curr_growth").
struct CurGrowItemData {
  std::string m_ItemId;
  std::string m_Exp;
  std::string m_HoldTimeEnhance;
  std::string m_NextExp;
  std::string m_TensionEnhance;
  std::string m_SkillRageRaise;
  std::string m_AttackRageRaise;
  std::string m_ExpInc;
  std::string m_MaxGrowth;
  std::string m_TensionRecovery;
  std::string m_CrazyRageDescend;
  std::string m_ReelRageRaise;
  std::string m_HighTensionResist;
  std::string m_Critical;
  std::string m_PhTensionPenalty;
  std::string m_AngerRageDescend;
  std::string m_TimeEnhance;
  std::string m_Ability;
  std::string m_HoldMoveResist;
  std::string m_FishRecoveryResist;
  std::string m_DistanceRageRaise;
  std::string m_HighTensionAttackInc;
  std::string m_TensionRecoveryInc;
  std::string m_PhTensionRecovery;
  std::string m_ReleaseRageDescend;
  std::string m_PhImpact;
  std::string m_DiveRageDescend;
  std::string m_GoldInc;
  std::string m_HoldRageRaise;
  std::string m_TensionResist;
  std::string m_AttackInc;
  std::string m_Attack;
  std::string m_FishMoveJam;
  std::string m_ReelSpeedInc;
  std::string m_NextGrowth;
  std::string m_Growth;
  std::string m_ReelSpeed;
};

/// The next and the highest level's blocks of an owned item's growth answer.
struct NextMaxGrowItemData {
  std::string m_HoldTimeEnhance;
  std::string m_NextExp;
  std::string m_TensionEnhance;
  std::string m_SkillRageRaise;
  std::string m_AttackRageRaise;
  std::string m_ExpInc;
  std::string m_MaxGrowth;
  std::string m_TensionRecovery;
  std::string m_CrazyRageDescend;
  std::string m_ReelRageRaise;
  std::string m_HighTensionResist;
  std::string m_Critical;
  std::string m_PhTensionPenalty;
  std::string m_AngerRageDescend;
  std::string m_TimeEnhance;
  std::string m_Ability;
  std::string m_HoldMoveResist;
  std::string m_FishRecoveryResist;
  std::string m_DistanceRageRaise;
  std::string m_HighTensionAttackInc;
  std::string m_TensionRecoveryInc;
  std::string m_PhTensionRecovery;
  std::string m_ReleaseRageDescend;
  std::string m_PhImpact;
  std::string m_DiveRageDescend;
  std::string m_GoldInc;
  std::string m_HoldRageRaise;
  std::string m_TensionResist;
  std::string m_AttackInc;
  std::string m_Attack;
  std::string m_FishMoveJam;
  std::string m_ReelSpeedInc;
  std::string m_NextGrowth;
  std::string m_Growth;
  std::string m_ReelSpeed;
};

/// Both blocks of a shop item's growth answer ("base_growth", "max_growth").
struct GrowItemData {
  std::string m_HoldTimeEnhance;
  std::string m_TensionEnhance;
  std::string m_NextExp;
  std::string m_SkillRageRaise;
  std::string m_MaxGrowth;
  std::string m_ExpInc;
  std::string m_AttackRageRaise;
  std::string m_TensionRecovery;
  std::string m_CrazyRageDescend;
  std::string m_HighTensionResist;
  std::string m_ReelRageRaise;
  std::string m_Critical;
  std::string m_PhTensionPenalty;
  std::string m_AngerRageDescend;
  std::string m_TimeEnhance;
  std::string m_Ability;
  std::string m_HoldMoveResist;
  std::string m_FishRecoveryResist;
  std::string m_DistanceRageRaise;
  std::string m_HighTensionAttackInc;
  std::string m_TensionRecoveryInc;
  std::string m_PhTensionRecovery;
  std::string m_ReleaseRageDescend;
  std::string m_PhImpact;
  std::string m_DiveRageDescend;
  std::string m_GoldInc;
  std::string m_TensionResist;
  std::string m_HoldRageRaise;
  std::string m_AttackInc;
  std::string m_Attack;
  std::string m_FishMoveJam;
  std::string m_NextGrowth;
  std::string m_ReelSpeedInc;
  std::string m_ReelSpeed;
  std::string m_Growth;
};
