/*
 * A press that passes the delay check makes the panel's product the session's current item, then
 * requests its content; m_LevUpShop is set before sending so the answer finds the flag in place.
 */
#include "shop/levelup/ClickLeveShopPenal.h"

#include "core/state/SharedObject2.h"
#include "shop/requests/ShopPackets.h"

void ClickLeveShopPenal::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.m_SalePer = m_SalePer;
  so.m_BeforPrice = m_BeforPrice;
  so.m_AfterPrice = m_AfterPrice;
  so.m_Currency = m_Currency;
  so.m_LevShopIndex = m_Index;
  so.prod_id = m_ProdID;
  so.m_LevUpShop = true;
  so.g_CurrItemPrice = m_AfterPrice;
  so.g_CurrItemID = m_ProdID;
  so.g_CurrItemPriceType = m_Currency;
  so.g_CurrItemGrade = m_Grade;
  so.g_CurrItemName = m_ProdName;
  ShopPackets::SendShopItemInfo(m_ProdID, true);
}
