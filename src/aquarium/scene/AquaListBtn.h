#pragma once
// The tank-list button: hides the tank view's panels while the list is open.
#include "core/ui/ButtonManager.h"

class AquaListBtn : public ButtonManager {
 public:
  void OnClick() override;
};
