#pragma once
// The per-stat differences an item on show would make ("stat_diff"). `m_ExpInc`,
// `m_TimeEnhance` and `m_ReelSpeed` receive copies in the full reading; `m_GoldInc` is never
// filled. Every field starts absent.
#include "platform/OptString.h"

struct StatGapInfo {
  engine::OptString m_Atk;
  engine::OptString m_ExpPer;
  engine::OptString m_CriPer;
  engine::OptString m_GoldPer;
  engine::OptString m_FishTime;
  engine::OptString m_ReelingSpeed;
  engine::OptString m_TensionRecovery;
  engine::OptString m_HoldTimeEnhance;
  engine::OptString m_TensionEnhance;
  engine::OptString m_SkillRageRaise;
  engine::OptString m_AttackRageRaise;
  engine::OptString m_ExpInc;
  engine::OptString m_CrazyRageDescend;
  engine::OptString m_ReelRageRaise;
  engine::OptString m_HighTensionResist;
  engine::OptString m_PhTensionPenalty;
  engine::OptString m_AngerRageDescend;
  engine::OptString m_TimeEnhance;
  engine::OptString m_HoldMoveResist;
  engine::OptString m_FishRecoveryResist;
  engine::OptString m_DistanceRageRaise;
  engine::OptString m_HighTensionAttackInc;
  engine::OptString m_ReleaseRageDescend;
  engine::OptString m_PhTensionRecovery;
  engine::OptString m_DiveRageDescend;
  engine::OptString m_PhImpact;
  engine::OptString m_GoldInc;
  engine::OptString m_TensionResist;
  engine::OptString m_HoldRageRaise;
  engine::OptString m_FishMoveJam;
  engine::OptString m_ReelSpeed;
};
