#pragma once
// The tank mode's way into the event aquarium.
#include "core/ui/ButtonManager.h"

class EventAquaBtn : public ButtonManager {
 public:
  void OnClick() override;
};
