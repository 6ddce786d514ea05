/*
 * Hides the popup's RefairFail panel on a click that passes the delay check.
 */
#include "inventory/popups/CRefairFailExit.h"

#include "inventory/popups/CMyInfoPopup.h"

void CRefairFailExit::OnClick() {
  if (_check_delayTime()) return;
  CMyInfoPopup::ShowPanel(&CMyInfoPopup::RefairFail, false);
}
