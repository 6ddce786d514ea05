#pragma once
// A coupon product's row in "Popup_BuyCoupon": asks whether to buy it with gold.
#include "core/ui/ButtonManager.h"

class BuyCouponProdBtn : public ButtonManager {
 public:
  void OnClick() override;
};
