#pragma once
// Process-wide player data: the selected character's id that every request carries,
// the play objects of the current session, the current map and stage, and the fight
// tuning values that the "balance" document fills.
#include <array>
#include <memory>
#include <string>

#include "core/records/stCharacterInfo.h"

// Play objects of later subsystems, held by reference. They stay pointing at the old
// objects after a scene change until the next scene replaces them.
class cCharacter;
class cStage;
class cFish;

class GameDataObject {
 public:
  /// The single instance, created with the start values on first use.
  static GameDataObject* GetInstance();

  GameDataObject() = default;
  GameDataObject(const GameDataObject&) = delete;
  GameDataObject& operator=(const GameDataObject&) = delete;
  /// Puts the single instance back to its start values, at the same address (tests).
  static void ResetForTests();

  // Base character numbers; no document fills them.
  int m_iLevel = 0;
  int m_iAttack = 0;
  int m_iMagic = 0;
  int m_iControl = 0;
  int m_iHp = 0;
  int m_iLuck = 0;

  std::shared_ptr<cCharacter> m_MyCharacter;
  std::shared_ptr<cStage> m_MyStage;
  std::shared_ptr<cFish> m_Fish;  ///< the hooked fish
  int m_iFightFish = -1;          ///< numeric id of the fish being fought; -1 when none

  std::string m_sID;                                       ///< account id of the guest login
  std::string m_sLastPlayID;                               ///< the selected character's id, sent as "char_id"
  std::string m_sChreateTempID;                            ///< nickname typed at character creation
  std::array<stCharacterInfo, 2> m_stCreateCharacterInfo;  ///< slot 0 is used

  int m_iMapID = -1;         ///< current map; -1 when none
  int m_iSelectedStage = 1;  ///< current stage within the map
  int m_iStageWeather = 0;   ///< 1 rain, 2 snow, other values none
  std::string m_strStageWeather;
  std::string m_sStageBaseName;

  // Fight tuning, filled from the "balance" document.
  // Fish and player revisions.
  float m_fWeightrevision = 0;
  float m_fLengthrevision = 0;
  float m_fRarityrevision = 0;
  float m_fPlayerlevelrevision = 0;
  float m_fAttackrevision = 0;
  float m_fPlayerhprevision = 0;
  float m_fControlrevision = 0;
  float m_CriTimer = 0;
  // Tension.
  float m_fTensionWeightrevision = 0;
  float m_fTensionLengthrevision = 0;
  float m_fTensionRarityrevision = 0;
  float m_fTensionAllrevision = 0;
  // Reel.
  float m_fReelWeightrevision = 0;
  float m_fReelLengthrevision = 0;
  float m_fReelRarityrevision = 0;
  float m_fReelAllrevision = 0;
  float m_fSecrevision = 0;
  // Distance.
  float m_fDistanceMinusRarityrevision = 0;
  float m_fDistanceMinusGraderevision = 0;
  float m_fDistanceMinusMinusrevision = 0;
  float m_fDistancePlusGraderevision1 = 0;
  float m_fDistancePlusRarityrevision1 = 0;
  float m_fDistancePlusGraderevision2 = 0;
  float m_fDistancePlusRarityrevision2 = 0;
  float m_fDistancePlusGraderevision3 = 0;
  float m_fDistancePlusRarityrevision3 = 0;
  float m_fDistanceValue = 0;
  // Shake.
  float m_fShakeDefault = 0;
  float m_fShakeGraderevision = 0;
  float m_fShakeRarityrevision = 0;
  // Line, reel and tension limits.
  float m_fBreakLine = 0;
  float m_ReelSpeed = 0;
  float m_GradeRevision = 0;
  float m_RarityRevision = 0;
  float m_TensionMaxValue = 0;
  float m_TensionMinValue = 0;
  float m_TensionExtra = 0;
  float m_ReelDamageAngle = 0;
  // Holding.
  int m_PerpectHoldRealTime = 0;
  float m_HoldAngle = 0;
  // Fish speed and recovery.
  float m_FishMoveSpeedNormal = 0;
  float m_FishMoveSpeedRage = 0;
  float m_FishMoveSpeedCreazy = 0;
  float m_FishLimitLowTensionTime = 0;
  float m_HighTensionValue = 0;
  float m_HighTensionBaseDamage = 0;
  int m_MaxAngle = 0;
  int m_MaxAngle1 = 0;
  int m_MaxAngle2 = 0;
  float m_FishSubRecovery = 0;
  float m_FishNormalRecovery = 0;
  float m_FriendRaidSubRecovery = 0;
  float m_FriendRaidNormalRecovery = 0;
};
