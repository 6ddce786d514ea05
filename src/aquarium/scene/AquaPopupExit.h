#pragma once
// The tank list's close button: shows the tank view's panels again.
#include "core/ui/ButtonManager.h"

class AquaPopupExit : public ButtonManager {
 public:
  void OnClick() override;
};
