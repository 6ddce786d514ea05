#pragma once
// The landed-fish turntable: while switched on, a drag turns the model tagged "LandingFish" by
// one degree per unit of drag.
#include "platform/GameObject.h"

class LandingFishRotate : public engine::Component {
 public:
  bool bEnable = false;  ///< turning allowed
  bool bRotate = false;  ///< held down
  float rotatex = 0;     ///< summed drag, degrees
  float rotatey = 0;

  void OnPress(bool pressed) override;
  void OnDrag(engine::Vector2 delta) override;
};
