/*
 * Hides the popup's Repair panel on a click that passes the delay check.
 */
#include "inventory/popups/CMyInfoRefairMenuExit.h"

#include "inventory/popups/CMyInfoPopup.h"

void CMyInfoRefairMenuExit::OnClick() {
  if (_check_delayTime()) return;
  CMyInfoPopup::ShowPanel(&CMyInfoPopup::Repair, false);
}
