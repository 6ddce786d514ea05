#pragma once
// The tutorial's own swap of supplies (SCENE_TUTORIAL): its wear answers ask for nothing again.
#include "core/interfaces/AskingScreens.h"

class TutorialSwapAskingScreen final : public IAskingScreen {
 public:
  bool AsksAgainAfterWear() override { return false; }
};
