/*
 * Calls GLOBAL::OpenCustomer on a click unless _check_delayTime returns true.
 */
#include "core/display/ClickCustomer.h"

#include "core/state/GLOBAL.h"

void ClickCustomer::OnClick() {
  if (_check_delayTime()) return;
  GLOBAL::OpenCustomer();
}
