/*
 * Sends the purchase of the shared m_CuponItemID, which CuponShopPopUpData stores, unless a
 * purchase is still pending.
 */
#include "shop/buy/CuponShopBuy.h"

#include "core/state/SharedObject2.h"
#include "shop/buy/PurchaseGuard.h"
#include "shop/requests/ShopPackets.h"

void CuponShopBuy::OnClick() {
  if (_check_delayTime() || purchaseguard::Pending()) return;
  ShopPackets::SendShopBuyItem(SharedObject2::GetInstance()->m_CuponItemID, levelupshop);
}
