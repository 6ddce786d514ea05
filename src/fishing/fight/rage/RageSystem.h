#pragma once
// The rage gauge on "Ingame". Its own issue fills the gauge's accounting; until then the gauge
// stays empty and every event is accepted and dropped, so the fight reads a calm fish.
#include <string_view>

#include "platform/GameObject.h"

class RageSystem : public engine::Component {
 public:
  /// The gauge on "Ingame", or null.
  static RageSystem* Find();

  void InitRageGage() { m_RageGageValue = 0; }
  void CalculationRageGageByOneSecond(std::string_view, float) {}
  void CalculationRageGageByWallWays(std::string_view, float) {}
  void CalculationRageGageByHold(std::string_view, float) {}
  void CalculationRageGageByDamage(std::string_view, float) {}
  void RageGageMinus(std::string_view, float) {}

  /// The value the gauge's slider shows, 0 to 1.
  float GageValue() const { return m_RageGageValue; }

  engine::Weak<engine::GameObject> m_RageGage;  ///< the slider object

 private:
  float m_RageGageValue = 0;
};
