#pragma once
// The gold shop's opener: shows "Popup_BuyGold" and asks for the gold products.
#include "core/ui/ButtonManager.h"

class BuyGold : public ButtonManager {
 public:
  void OnClick() override;
};
