#pragma once
// One ambient or cloud effect slot of a stage; only the effect name is ever filled.
#include "platform/GameObject.h"
#include "platform/OptString.h"

enum class eEffectObjectType : int {
  eEffectObjectType_None = 0,
  eEffectObjectType_Cloud = 1,
  eEffectObjectType_Effect = 2,
};

struct stEffectObject {
  bool m_bUse = false;
  eEffectObjectType m_eEffectType = eEffectObjectType::eEffectObjectType_None;
  engine::OptString m_sEffectName;
  engine::Weak<engine::GameObject> m_oObject;
};
