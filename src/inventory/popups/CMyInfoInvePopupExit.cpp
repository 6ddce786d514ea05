/*
 * Hides the popup's BuyMenu panel on a click that passes the delay check.
 */
#include "inventory/popups/CMyInfoInvePopupExit.h"

#include "inventory/popups/CMyInfoPopup.h"

void CMyInfoInvePopupExit::OnClick() {
  if (_check_delayTime()) return;
  CMyInfoPopup::ShowPanel(&CMyInfoPopup::BuyMenu, false);
}
