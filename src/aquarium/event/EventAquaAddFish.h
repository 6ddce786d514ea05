#pragma once
// The catch result's event button: puts the landed fish into the event aquarium.
#include "core/ui/ButtonManager.h"

class EventAquaAddFish : public ButtonManager {
 public:
  void OnClick() override;
};
