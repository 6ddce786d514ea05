/*
 * Sends the popup's prodID for either kind of product, provided the debounce and the pending check
 * let the click through.
 */
#include "shop/buy/TwoBtnPopupBuy.h"

#include "core/state/SharedObject2.h"
#include "shop/buy/PurchaseGuard.h"
#include "shop/requests/ShopPackets.h"

void TwoBtnPopupBuy::OnClick() {
  if (_check_delayTime() || purchaseguard::Pending()) return;
  if (buyID == TwoBtnBuyID::GoldBuy) {
    // Raised only after both checks, so an ignored click leaves it untouched.
    SharedObject2::GetInstance()->g_BuyGold = true;
    ShopPackets::SendShopBuyItem(prodID, levelupshop);
  } else if (buyID == TwoBtnBuyID::CouponBuy) {
    ShopPackets::SendShopBuyItem(prodID, levelupshop);
  }
}
