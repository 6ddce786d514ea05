#pragma once
// The coupon shop's opener: shows "Popup_BuyCoupon" and asks for the coupon products.
#include "platform/GameObject.h"

class BuyCoupon : public engine::Component {
 public:
  static void BuyPopup();
};
