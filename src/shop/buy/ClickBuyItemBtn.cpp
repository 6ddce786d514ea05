/*
 * Sends the purchase of the shared prod_id unless the debounce or a pending purchase stops the
 * click.
 */
#include "shop/buy/ClickBuyItemBtn.h"

#include "core/state/SharedObject2.h"
#include "shop/buy/PurchaseGuard.h"
#include "shop/requests/ShopPackets.h"

void ClickBuyItemBtn::OnClick() {
  if (_check_delayTime() || purchaseguard::Pending()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  // Turns the package mark into g_PackagePupUp once, so the next purchase does not count as a
  // package again.
  if (so.g_PackageItemBuy) {
    so.g_PackagePupUp = true;
    so.g_PackageItemBuy = false;
  }
  ShopPackets::SendShopBuyItem(engine::TextOrEmpty(so.prod_id), levelupshop);
}
