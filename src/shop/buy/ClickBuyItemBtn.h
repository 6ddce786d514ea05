#pragma once
// The confirm button "bt2_2" of "Popup_BuyAsk": buys the current product.
#include "core/ui/ButtonManager.h"

class ClickBuyItemBtn : public ButtonManager {
 public:
  bool levelupshop = false;  ///< copied in by the buy button that opened the popup

  void OnClick() override;
};
