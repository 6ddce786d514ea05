#pragma once
// The catch-result screen. Its own issue fills it; until then opening it is logged once and
// nothing is shown.
#include "platform/GameObject.h"

class IngameResult : public engine::Component {
 public:
  void StempInit();
  void SetLandingInfo();
  void SetReleaseBtn();
};
