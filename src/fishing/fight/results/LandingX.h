#pragma once
// The failed-landing screen. Its own issue fills it; until then opening it is logged once.
#include "platform/GameObject.h"

class LandingX : public engine::Component {
 public:
  void SetLandingXFish();
};
