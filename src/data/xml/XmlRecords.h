#pragma once
// The records of the XML game documents: animations, floats, fish, sounds, maps and the
// tuning values of the "balance" document.
#include <array>
#include <memory>

#include "core/records/cTimeStageInfo.h"
#include "platform/Animation.h"
#include "platform/OptString.h"
#include "platform/Resources.h"

/// A character, float or fish animation. Float and fish animations use name 0 only.
struct stAnimation {
  int m_iIndex = 0;
  std::array<engine::OptString, 2> m_sAnimationName;  ///< male clip, female clip
  int m_iNextIndex = 0;                               ///< the animation that follows
  bool m_bLoop = false;
  engine::OptString m_sDesc;
};

/// The clip of one character animation in one of the two character models.
struct stAniObject {
  int m_iIndex = 0;
  std::shared_ptr<engine::AnimationClip> m_AniClip;  ///< null when the model has no such clip
};

struct stFloatObject {
  int m_iIndex = 0;
  engine::OptString m_sName;
  engine::OptString m_sDesc;
};

struct stSoundInfo {
  int m_iIndex = 0;
  engine::OptString m_sFileName;
  bool m_bLoop = false;
  engine::OptString m_sDesc;
};

struct stAudioClip {
  int m_iIndex = 0;
  engine::OptString m_sAudioClipName;
  std::shared_ptr<engine::AudioClip> m_AudioClip;
};

enum class eFishCategory : int {
  eFishCategory_Boss = 1,
  eFishCategory_Ancient = 2,
  eFishCategory_Dragon = 3,
  eFishCategory_Whale = 4,
  eFishCategory_Shark = 5,
  eFishCategory_Marlin = 6,
  eFishCategory_Tunny = 7,
  eFishCategory_Domefish = 8,
  eFishCategory_Tarpon = 9,
  eFishCategory_Codfish = 10,
  eFishCategory_Flounder = 11,
  eFishCategory_Eel = 12,
  eFishCategory_Herring = 13,
  eFishCategory_Garfish = 14,
  eFishCategory_Etc = 15,
  eFishCategory_Scraps = 16,
  eFishCategory_Bag = 17,
};

enum class eAniType : int { eAniType_Male = 0, eAniType_Female = 1, eAniType_Rod = 2 };

/// One fish of the "Fish" document. The numbers the fight converts itself stay texts.
struct cFishInfo {
  int m_iIndex = 0;
  engine::OptString m_sFileName;  ///< the fish id, also the fish model's name
  eFishCategory m_eCategoty{};
  engine::OptString m_sKName;
  engine::OptString m_sEName;
  float m_fMinWeight = 0;
  float m_fMaxWeight = 0;
  float m_fMinLength = 0;
  float m_fMaxLength = 0;
  int m_iRarity = 0;
  int m_iPattern = 0;  ///< fight pattern number, counted from 1
  int m_iFireRegist = 0;
  int m_iIceRegist = 0;
  int m_iEarthRegist = 0;
  int m_iAquaPattern = 0;  ///< aquarium swimming pattern
  engine::OptString m_sDesc;
  engine::OptString liveStage;
  engine::OptString favoritebait;
  engine::OptString goldSuply;
  engine::OptString m_FishStartTension;
  engine::OptString m_FishLife;
  engine::OptString m_FishStrength;
  engine::OptString m_FishMoveSpeed;
  engine::OptString m_FishSbgRecovery;
  engine::OptString m_FishType;  ///< "2", "3" or "4"
  engine::OptString m_RageTable;
  engine::OptString m_RageValueTable;
  engine::OptString m_FishDef;
  engine::OptString m_FishReelRes;
  engine::OptString m_FishImpact;
  engine::OptString min_path;
  engine::OptString max_path;
  engine::OptString min_speed;
  engine::OptString max_speed;
  float Tesion_Regi_Descend = 0;
};

/// One map of the "Stage" document with up to four stages; a slot without a stage is null.
struct cMapInfo {
  int m_iIndex = 0;
  std::array<std::shared_ptr<cTimeStageInfo>, 4> m_TimeStageInfo;
};

// Tuning records of the "balance" document.

struct stCatchWaitTime {
  float m_fCatchWaitTime_min = 0;
  float m_fCatchWaitTime_max = 0;
  float m_fCatchFake_min = 0;
  float m_fCatchFake_max = 0;
  float m_fCatchDamage_1 = 0;
  float m_fCatchDamage_2 = 0;
  float m_fCatchDamage_3 = 0;
  float m_fCatchDamage_4 = 0;
  float m_fCatchMaxTime = 0;
};

struct stCastingRotateTime {
  float m_fCastingRotateTime = 0;
};

struct stFish_grage {
  float m_fFish_Grade_1 = 0;
  float m_fFish_Grade_2 = 0;
  float m_fFish_Grade_3 = 0;
  float m_fFish_Grade_4 = 0;
  float m_fFish_Grade_5 = 0;
};

struct stFightingFishPattern {
  int m_iIndex = 0;
  float m_fNormalPercent = 0;
  float m_fRagePercent = 0;
  float m_fCrazyPercent = 0;
  float m_fHidePercent = 0;
  float m_fNormalMinTime = 0;
  float m_fNormalMaxTime = 0;
  float m_fRageMinTime = 0;
  float m_fRageMaxTime = 0;
  float m_fCrazyMinTime = 0;
  float m_fCrazyMaxTime = 0;
  float m_fHideMinTime = 0;
  float m_fHideMaxTime = 0;
  float m_fNormalTensionFactor = 0;
  float m_fRageTensionFactor = 0;
  float m_fHideAccumValue = 0;
};
