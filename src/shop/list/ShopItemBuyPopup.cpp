/*
 * Makes the clicked block's product the current one in the shared session, then requests its
 * content. Currency, price and name come from the list now held by the manager; the other values
 * were stored on the block when it was filled.
 */
#include "shop/list/ShopItemBuyPopup.h"

#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "shop/list/ShopItemComp.h"
#include "shop/requests/ShopPackets.h"
#include "shop/scene/CMyShopManager.h"

void ShopItemBuyPopup::OnClick() {
  SharedObject2& so = *SharedObject2::GetInstance();
  auto* comp = gameObject()->GetComponent<ShopItemComp>();
  const std::string prodId = comp ? comp->ProdId : std::string();
  so.prod_id = prodId;
  // The list may have been replaced by a later answer: a product it no longer holds copies nothing.
  const CMyShopManager* shop = CMyShopManager::Find();
  // Without a row these three fields keep their earlier values, while the fields copied from the
  // block are still overwritten.
  if (const MyShopListInfo* row = shop ? shop->RowOf(prodId) : nullptr) {
    so.g_Currency = row->Currency;
    so.SelectItemPrice = engine::TextOrEmpty(row->Price);
    so.g_SelectItemName = engine::TextOrEmpty(row->ProdName);
  } else {
    engine::Log::Warning("shop: the product \"" + prodId +
                         "\" is not in the list shown; its row is not copied");
  }
  so.g_SelectCouponDesc = m_ItemDesc;
  so.g_CurrItemName = m_ItemName;
  so.g_CurrItemPrice = m_ItemPrice;
  so.g_CurrItemPriceType = m_ItemPriceType;
  so.g_CurrItemID = m_ItemID;
  so.g_CurrItemGrade = m_ItemGrade;
  ShopPackets::SendShopItemInfo(prodId, true);
}
