#pragma once
// A button of the fishing scene's quick-supply offer; the buy button is the one named
// "ButtonBuy", any other takes the basic supply.
#include "core/ui/ButtonManager.h"

class SupplyFastEquipInGame : public ButtonManager {
 public:
  void OnClick() override;
};
