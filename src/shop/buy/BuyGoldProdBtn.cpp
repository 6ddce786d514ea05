/*
 * Hands its own row to the shared purchase question as a gold purchase.
 */
#include "shop/buy/BuyGoldProdBtn.h"

#include "shop/buy/PopupBuyRows.h"

void BuyGoldProdBtn::OnClick() {
  if (_check_delayTime()) return;
  popupbuyrows::AskToBuy(*gameObject(), TwoBtnBuyID::GoldBuy, "icon_cash");
}
