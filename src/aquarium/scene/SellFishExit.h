#pragma once
// The sell button of the aquarium's exit popup: sells the fish that waits for room, so the
// player may leave.
#include "core/ui/ButtonManager.h"

class SellFishExit : public ButtonManager {
 public:
  void OnClick() override;
};
