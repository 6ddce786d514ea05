/*
 * Withdraws the account through AccountExit, unless _check_delayTime() drops the click.
 */
#include "app/account/Unregist.h"

#include "app/account/AccountExit.h"

void Unregist::OnClick() {
  if (_check_delayTime()) return;
  AccountExit::Withdraw();
}
