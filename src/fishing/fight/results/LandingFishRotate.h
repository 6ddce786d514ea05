#pragma once
// The turntable of the landed-fish display. Its own issue fills the turning; until then only the
// switch is kept.
#include "platform/GameObject.h"

class LandingFishRotate : public engine::Component {
 public:
  bool bEnable = false;
};
