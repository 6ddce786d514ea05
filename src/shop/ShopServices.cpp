/*
 * Carries the IShop calls to the classes that do the work. Requests go straight to the packet
 * senders, while operations on the open shop look up its manager with Find at each call. Nothing
 * is kept between calls, so a closed shop simply means no action, an empty string, false or null.
 */
#include "shop/ShopServices.h"

#include "core/ui/SceneLookup.h"
#include "shop/luck/LuckDataSetting.h"
#include "shop/luck/LuckPackets.h"
#include "shop/requests/ShopPackets.h"
#include "shop/scene/CMyShopManager.h"
#include "shop/store/IAPManager.h"
#include "shop/store/StorePackets.h"

void ShopServices::SendTreasureOpen(const std::string& fishingSeq) {
  LuckPackets::SendTreasureOpen(fishingSeq);
}
void ShopServices::SendLevShop() { ShopPackets::SendLevShop(); }
void ShopServices::SendDirectBuyInfo(const std::string& store) { StorePackets::SendDirectBuyInfo(store); }
void ShopServices::SetUserInfoData() {
  // Works on the luck screen rather than the shop manager, and does nothing while that screen is
  // not found.
  if (LuckDataSetting* luck = LuckDataSetting::Find()) luck->SetUserInfoData();
}
void ShopServices::SetEquipPenal() {
  if (CMyShopManager* shop = CMyShopManager::Find()) shop->SetEquipPenal();
}

void ShopServices::SetSupplyItemPenal() {
  if (CMyShopManager* shop = CMyShopManager::Find()) shop->SetSupplyItemPenal();
}

void ShopServices::MyEquipItemDetailInfo() {
  if (CMyShopManager* shop = CMyShopManager::Find()) shop->MyEquipItemDetailInfo();
}

std::string ShopServices::SelectCtg() {
  const CMyShopManager* shop = CMyShopManager::Find();
  // An empty result means either no shop or no category chosen; the caller cannot tell which.
  return shop ? shop->m_SelectCtg : std::string();
}

void ShopServices::SetSelectCtg(const std::string& category) {
  // Without an open shop the choice is dropped, not remembered for the next opening.
  if (CMyShopManager* shop = CMyShopManager::Find()) shop->m_SelectCtg = category;
}

bool ShopServices::TabMarkerShown(const std::string& marker) {
  const CMyShopManager* shop = CMyShopManager::Find();
  if (!shop) return false;
  // Only these four names are known. Another name leaves ref null and ends as false, like a marker
  // whose reference is unset.
  const CMyShopManager::Ref* ref = marker == "OEquip"   ? &shop->OEquip
                                   : marker == "OUse"   ? &shop->OUse
                                   : marker == "OCos"   ? &shop->OCos
                                   : marker == "OSkill" ? &shop->OSkill
                                                        : nullptr;
  const engine::GameObject* obj = ref ? ref->get() : nullptr;
  return obj && obj->activeSelf();
}

void ShopServices::SingleTonInit(const std::vector<std::string>& iap_ids) {
  IAPManager::SingleTonInit(iap_ids);
}

void ShopServices::SendFastSupplyItemInfo(const std::string& itemID, const std::string& category) {
  ShopPackets::SendFastSupplyItemInfo(itemID, category);
}

engine::GameObject* ShopServices::ShopGrowthButton(bool fromPackage) {
  CMyShopManager* shop = CMyShopManager::Find();
  if (!shop) return nullptr;
  engine::GameObject* popup = fromPackage ? shop->m_ItemDetailSingleItem.get() : shop->PackageDetail.get();
  // Null comes back for an unset popup, so callers must test the result.
  return popup ? scenelookup::Required(*popup, "Button_maxupgrade") : nullptr;
}

engine::GameObject* ShopServices::ShowUpgradeDetailPopup() {
  CMyShopManager* shop = CMyShopManager::Find();
  engine::GameObject* popup =
      shop ? scenelookup::Required(shop->m_ShowUpgradeDetailPopup, "m_ShowUpgradeDetailPopup") : nullptr;
  // The popup is activated before it is returned, so the caller fills one that is already open.
  if (popup) popup->SetActive(true);
  return popup;
}
