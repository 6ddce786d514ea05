#pragma once
// The fishing scene controller's HUD records and its damage-number entries.
#include <array>

#include "platform/GameObject.h"

using ObjectRef = engine::Weak<engine::GameObject>;

struct stIngameUI {
  ObjectRef m_IndexBook, m_UserData, m_Inventory, m_TopUI, m_CastingBtn, m_CatchBtn, m_FishHealthGauge,
      m_RodGauge;
  ObjectRef m_OutReelUI;  ///< the outer reel, which carries the fight's reel
  ObjectRef m_InReelUI;
  ObjectRef m_CriticalUI;  ///< set in the scene
};

struct stFishInfoUI {
  ObjectRef m_MainFishInfoUI, m_FishDistance, m_FishFeel;
};

struct stSkillUI {
  ObjectRef m_MainSkillUI, m_Skill1, m_Skill2, m_Skill3;
};

struct stCatchUI {
  ObjectRef m_MainCatchUI, m_CatchPoint;
  std::array<ObjectRef, 6> m_CatchPointArea;       ///< "d1".."d6"
  std::array<ObjectRef, 6> m_LuckyCatchPointArea;  ///< "d1_Lucky".."d6_Lucky" of the lucky catch bar
};

struct stCastingObject {
  ObjectRef m_CastingTarget, m_FloatRenderTarget, m_CastingRing;
};

/// A damage number on screen and the time it was shown.
struct DamageEffect {
  ObjectRef m_EffectObj;
  float m_EffectLifeTime = 0;
};

struct DamageEffect_Perfect {
  ObjectRef m_EffectObj_Perfect;
  float m_EffectLifeTime_Perfect = 0;
};
