#pragma once
// On the level-up overlay's camera: closing the overlay ends the level-up shop's hold on the
// shop answers, so a later item detail or purchase elsewhere is not drawn into the hidden overlay.
#include "platform/GameObject.h"

class LevUpShopCamera : public engine::Component {
 public:
  void OnDisable() override;
};
