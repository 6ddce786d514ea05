#pragma once
// The button of a move popup row (the row is its parent, named by the tank's seq): moves the
// fish last opened in the fish information popup to that tank.
#include "core/ui/ButtonManager.h"

class ClickFishAquaTrans : public ButtonManager {
 public:
  void OnClick() override;
};
