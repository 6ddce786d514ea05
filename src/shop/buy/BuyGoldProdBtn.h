#pragma once
// A gold product's row in "Popup_BuyGold": asks whether to buy it with cash.
#include "core/ui/ButtonManager.h"

class BuyGoldProdBtn : public ButtonManager {
 public:
  void OnClick() override;
};
