#pragma once
// On "Gold_effect_Aqua": the harvest's gold effect shows for 4.5 s counted from the last
// harvest answer, which restarts it.
#include "platform/GameObject.h"

class ControlAquaGoldEffect : public engine::Component {
 public:
  static constexpr const char* kObjectName = "Gold_effect_Aqua";
  static constexpr float kShowTime = 4.5f;
  float m_EffectTime = 0;  ///< seconds the effect has been showing

  /// The component on "Gold_effect_Aqua", or null.
  static ControlAquaGoldEffect* Find();

  void Update() override;
  void ResetLifeTime() { m_EffectTime = 0; }
};
