#pragma once
// The fight's reel on "Reel_BG". So far only the switch the pumping's readiness check turns on:
// the auto reel goes to its reeling phase.
#include "platform/GameObject.h"

class cReel2 : public engine::Component {
 public:
  bool AutoTensionUp = false;
};
