#pragma once
// The auto-fishing "off" buttons: the press switches auto fishing off on the screen that is up
// and gives the cast button and the menu badges back.
#include "core/ui/ButtonManager.h"

class AutoOff : public ButtonManager {
 public:
  void OnClick() override;
};
