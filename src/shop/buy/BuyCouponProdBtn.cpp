/*
 * Hands its own row to the shared purchase question as a coupon purchase.
 */
#include "shop/buy/BuyCouponProdBtn.h"

#include "shop/buy/PopupBuyRows.h"

void BuyCouponProdBtn::OnClick() {
  if (_check_delayTime()) return;
  popupbuyrows::AskToBuy(*gameObject(), TwoBtnBuyID::CouponBuy, "icon_gold");
}
