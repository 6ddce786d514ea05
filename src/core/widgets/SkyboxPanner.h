#pragma once
// Turns the scene's sky on real time, so it keeps turning while game time is paused.
#include "platform/GameObject.h"

class SkyboxPanner : public engine::Component {
 public:
  void LateUpdate() override;

  float speedMultiplier = 0;  ///< degrees per second
  float initRotation = 0;
};
