/*
 * A press that passes the delay check clears only the shared flag; no object is hidden here.
 */
#include "fishing/session/auto/CancelButton.h"

#include "core/state/SharedObject2.h"

void CancelButton::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2::GetInstance()->g_AutoBaitShop = false;
}
