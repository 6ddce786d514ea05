/*
 * Records which item was clicked, then asks for its details; the shared state is set before the
 * request goes out.
 */
#include "shop/package/ClickPackageItemDetailInfo.h"

#include "core/state/SharedObject2.h"
#include "shop/requests/ShopPackets.h"

void ClickPackageItemDetailInfo::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_ClickPackageItemDetailList = true;
  so.currentItemID = m_ItemID;
  ShopPackets::SendShopItemDetailInfo(m_ItemID, false);
}
