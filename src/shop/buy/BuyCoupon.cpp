/*
 * Asks as SCENE_GLOBAL_SHOP, which makes RecvShopItemListOK fill the popup's rows.
 */
#include "shop/buy/BuyCoupon.h"

#include "core/ui/SceneLookup.h"
#include "shop/requests/ShopPackets.h"

void BuyCoupon::BuyPopup() {
  scenelookup::SetActive("Popup_BuyCoupon", "Camera", true);
  ShopPackets::SendShopInfo(4, eScene::SCENE_GLOBAL_SHOP);
}
