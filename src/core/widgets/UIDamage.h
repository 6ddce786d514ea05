#pragma once
// The damage label: shown by InitTime(), hides its object a quarter of a second later.
#include "platform/GameObject.h"

class UIDamage : public engine::Component {
 public:
  void InitTime();
  void Update() override;

  bool m_StartDamage = false;
  float m_fStartTime = 0;
};
