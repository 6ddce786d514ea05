/*
 * Stores the clicked product in SharedObject2 and then asks for its content, as ShowBuyPopUp later
 * reads it from there.
 */
#include "shop/autobait/ClickAutoBaitPenal.h"

#include "core/state/SharedObject2.h"
#include "shop/requests/ShopPackets.h"

void ClickAutoBaitPenal::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  // Leads the content answer into the auto-bait branch of RecvShopItemDetailOK, which lowers it.
  so.g_AutoBaitShop = true;
  so.g_AutoBaitShopPrice = m_Price;
  so.g_AutoBaitShopCurrency = m_Currency;
  so.g_AutoBaitShopProdID = m_ProdID;
  so.currentItemID = m_ProdID;
  so.g_CurrItemID = m_ProdID;
  so.prod_id = m_ProdID;
  so.g_CurrItemPrice = m_Price;
  so.g_CurrItemName = m_ItemName;
  so.g_CurrItemGrade = m_ItemGrade;
  so.g_ItemReqLev = m_ItemReqLev;
  so.g_CurrItemPriceType = m_Currency;
  ShopPackets::SendShopItemInfo(m_ProdID, true);
}
