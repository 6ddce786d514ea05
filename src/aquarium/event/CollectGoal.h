#pragma once
// The collection-goal button of the event aquarium.
#include "core/ui/ButtonManager.h"

class CollectGoal : public ButtonManager {
 public:
  void OnClick() override;
};
