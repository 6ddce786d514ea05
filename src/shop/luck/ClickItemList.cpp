/*
 * Stores the clicked prize's id in the shared session, then requests its detail.
 */
#include "shop/luck/ClickItemList.h"

#include "core/state/SharedObject2.h"
#include "shop/requests/ShopPackets.h"

void ClickItemList::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2::GetInstance()->currentItemID = m_ItemID;
  ShopPackets::SendShopItemDetailInfo(m_ItemID, false);
}
