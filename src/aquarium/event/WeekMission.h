#pragma once
// The point-reward ladder's button of the event aquarium.
#include "core/ui/ButtonManager.h"

class WeekMission : public ButtonManager {
 public:
  void OnClick() override;
};
