#pragma once
// Buys the enchant coupon chosen last.
#include "core/ui/ButtonManager.h"

class CuponShopBuy : public ButtonManager {
 public:
  bool levelupshop = false;

  void OnClick() override;
};
