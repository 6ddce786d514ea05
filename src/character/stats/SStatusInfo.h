#pragma once
// One stat sheet: the 27 stats as the texts received, plus an item's ability and description
// (used only for the item on show). Every field starts absent.
#include "platform/OptString.h"

struct SStatusInfo {
  engine::OptString Atk;
  engine::OptString Exp_Per;
  engine::OptString Gold_Per;
  engine::OptString Cri_Per;
  engine::OptString m_FishTime;
  engine::OptString m_ReleaseRageDescend;
  engine::OptString m_TensionEnhance;
  engine::OptString m_DiveRageDescend;
  engine::OptString m_SkillRageRaise;
  engine::OptString m_AttackRageRaise;
  engine::OptString m_CrazyRageDescend;
  engine::OptString m_TensionRecovery;
  engine::OptString m_ReelRageRaise;
  engine::OptString m_HoldRageRaise;
  engine::OptString m_TensionResist;
  engine::OptString m_AngerRageDescend;
  engine::OptString m_FishMoveJam;
  engine::OptString m_ReelSpeed;
  engine::OptString m_DistanceRageRaise;
  engine::OptString m_HoldTimeEnhance;
  engine::OptString m_HighTensionResist;
  engine::OptString m_PHTensionPenalty;
  engine::OptString m_HoldMoveResist;
  engine::OptString m_FishRecoveryResist;
  engine::OptString m_HigtTensionAttackInc;
  engine::OptString m_PHTensionRecovery;
  engine::OptString m_PHImpact;
  engine::OptString m_Ability;
  engine::OptString m_ItemDesc;
};
