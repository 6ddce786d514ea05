#pragma once
// The close button of the fishing scene's tank-full popup: the tank-full state closes, and the
// refused fish still waits for room.
#include "core/ui/ButtonManager.h"

class CloseAquaFailPopup : public ButtonManager {
 public:
  void OnClick() override;
};
