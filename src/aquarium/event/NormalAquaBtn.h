#pragma once
// The event mode's way back to the tanks; the tank list then shows the representative tank.
#include "core/ui/ButtonManager.h"

class NormalAquaBtn : public ButtonManager {
 public:
  void OnClick() override;
};
