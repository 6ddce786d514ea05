#pragma once
// The critical-hit label: shown by Initialize(), hides its object one second later.
#include "platform/GameObject.h"

class UICritical : public engine::Component {
 public:
  void Initialize();
  void Update() override;

  bool m_bStartCritical = false;
  float m_fStartTime = 0;
};
