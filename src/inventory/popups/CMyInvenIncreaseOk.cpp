/*
 * Hides the popup's BuyOk panel on a click that passes the delay check.
 */
#include "inventory/popups/CMyInvenIncreaseOk.h"

#include "inventory/popups/CMyInfoPopup.h"

void CMyInvenIncreaseOk::OnClick() {
  if (_check_delayTime()) return;
  CMyInfoPopup::ShowPanel(&CMyInfoPopup::BuyOk, false);
}
