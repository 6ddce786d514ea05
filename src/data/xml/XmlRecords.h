#pragma once
// The records of the XML game documents: animations, floats, fish, sounds, maps and the
// tuning values of the "balance" document.
#include <array>
#include <memory>

#include "core/records/cTimeStageInfo.h"
#include "platform/Animation.h"
#include "platform/OptString.h"
#include "platform/OptText.h"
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

/// One fish of the "Fish" document. The numbers the fight converts itself stay texts. The texts
/// view the document, which the record keeps: a copy of the record keeps it too.
struct cFishInfo {
  int m_iIndex = 0;
  engine::OptText m_sFileName;  ///< the fish id, also the fish model's name
  eFishCategory m_eCategoty{};
  engine::OptText m_sKName;
  engine::OptText m_sEName;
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
  engine::OptText m_sDesc;
  engine::OptText liveStage;
  engine::OptText favoritebait;
  engine::OptText goldSuply;
  engine::OptText m_FishStartTension;
  engine::OptText m_FishLife;
  engine::OptText m_FishStrength;
  engine::OptText m_FishMoveSpeed;
  engine::OptText m_FishSbgRecovery;
  engine::OptText m_FishType;  ///< "2", "3" or "4"
  engine::OptText m_RageTable;
  engine::OptText m_RageValueTable;
  engine::OptText m_FishDef;
  engine::OptText m_FishReelRes;
  engine::OptText m_FishImpact;
  engine::OptText min_path;
  engine::OptText max_path;
  engine::OptText min_speed;
  engine::OptText max_speed;
  float Tesion_Regi_Descend = 0;
  /// Keeps the characters the texts view: the fish document, or texts kept one by one.
  std::shared_ptr<const void> m_Texts;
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
