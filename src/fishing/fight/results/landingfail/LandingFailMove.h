#pragma once
// The failed-landing screen's give-up buttons: back to casting, or out of the scene for a
// friend's aquarium or a raid.
#include "core/ui/ButtonManager.h"

class LandingFailMove : public ButtonManager {
 public:
  void OnClick() override;
};
