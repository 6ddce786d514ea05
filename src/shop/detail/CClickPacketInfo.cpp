/*
 * Clears PackageGrid before requesting the current product's content. The request still goes out
 * when the grid is not found, but not without the shop manager.
 */
#include "shop/detail/CClickPacketInfo.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "shop/requests/ShopPackets.h"
#include "shop/scene/CMyShopManager.h"

void CClickPacketInfo::OnClick() {
  if (_check_delayTime()) return;
  CMyShopManager* shop = CMyShopManager::Find();
  if (!shop) return;
  if (engine::GameObject* grid = scenelookup::Required(shop->PackageGrid, "PackageGrid"))
    engine::DestroyChildren(grid);
  ShopPackets::SendShopItemInfo(engine::TextOrEmpty(SharedObject2::GetInstance()->prod_id), false);
}
