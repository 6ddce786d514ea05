#pragma once
// Widens its camera object to the screen's aspect when created: x scale = width / height x 0.6.
#include "platform/GameObject.h"

class ResetCameraRect : public engine::Component {
 public:
  static constexpr float XSTANDARD = 0.6f;

  void Awake() override;

  bool isActive = true;
};
