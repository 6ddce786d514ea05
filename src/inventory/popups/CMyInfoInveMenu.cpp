/*
 * Shows the popup's BuyMenu panel on a click that passes the delay check.
 */
#include "inventory/popups/CMyInfoInveMenu.h"

#include "inventory/popups/CMyInfoPopup.h"

void CMyInfoInveMenu::OnClick() {
  if (_check_delayTime()) return;
  CMyInfoPopup::ShowPanel(&CMyInfoPopup::BuyMenu, true);
}
