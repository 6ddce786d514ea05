/*
 * Opens the gold popup unless the click delay check holds it back.
 */
#include "shop/buy/BuyGold.h"

#include "shop/buy/PopupBuyRows.h"

void BuyGold::OnClick() {
  if (_check_delayTime()) return;
  popupbuyrows::OpenGoldPopup();
}
