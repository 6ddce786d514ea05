#pragma once
// On "Gold_effect": the gold digits of a sale show for 4.5 s, counted from the first sale while
// they stay up; a second sale in that time does not restart the count.
#include "platform/GameObject.h"

class ControlGetGoldEffect : public engine::Component {
 public:
  static constexpr float kShowTime = 4.5f;
  float m_EffectTime = 0;  ///< seconds the effect has been shown

  void Update() override;
};
