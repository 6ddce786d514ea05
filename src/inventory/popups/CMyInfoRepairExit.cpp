/*
 * Hides the popup's RepairOk panel on a click that passes the delay check.
 */
#include "inventory/popups/CMyInfoRepairExit.h"

#include "inventory/popups/CMyInfoPopup.h"

void CMyInfoRepairExit::OnClick() {
  if (_check_delayTime()) return;
  CMyInfoPopup::ShowPanel(&CMyInfoPopup::RepairOk, false);
}
