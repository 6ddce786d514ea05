#pragma once
// The catch result's OK button for a "creep" catch: back to fishing, or after a raid-go fight
// back to the main scene.
#include "core/ui/ButtonManager.h"

class CreepOK : public ButtonManager {
 public:
  static constexpr unsigned kFightLoopSound = 21;

  void OnClick() override;
};
