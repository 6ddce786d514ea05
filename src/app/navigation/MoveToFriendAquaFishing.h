#pragma once
// One of the navigation buttons and markers (a component of the scene files).
#include "core/ui/ButtonManager.h"

/// Casts into the selected fish of the friend's aquarium.
class MoveToFriendAquaFishing : public ButtonManager {
 public:
  void OnClick() override;
};
