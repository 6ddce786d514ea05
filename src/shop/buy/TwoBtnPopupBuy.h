#pragma once
// The buy button of "Popup_Basic_TwoBtn": buys the gold or coupon product the popup shows.
#include <string>

#include "core/ui/ButtonManager.h"

enum class TwoBtnBuyID { GoldBuy = 0, CouponBuy = 1 };

class TwoBtnPopupBuy : public ButtonManager {
 public:
  enum class Trigger { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4 };

  std::string prodID;
  TwoBtnBuyID buyID = TwoBtnBuyID::GoldBuy;
  bool levelupshop = false;
  Trigger trigger = Trigger::OnClick;  ///< not consulted

  void OnClick() override;
};
