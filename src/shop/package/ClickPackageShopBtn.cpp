/*
 * Asks for the package list on a click that passes the delay check.
 */
#include "shop/package/ClickPackageShopBtn.h"

#include "shop/requests/ShopPackets.h"

void ClickPackageShopBtn::OnClick() {
  if (_check_delayTime()) return;
  ShopPackets::SendPackageList();
}
