/*
 * Calls InitRevisionPenal and hides the bought popup before ReturnToList; without the shop manager
 * none of this runs.
 */
#include "shop/detail/CShopPopupOkExit.h"

#include "character/stats/CCharacterStatusInfo.h"
#include "core/ui/SceneLookup.h"
#include "shop/scene/CMyShopManager.h"

void CShopPopupOkExit::OnClick() {
  CMyShopManager* shop = CMyShopManager::Find();
  if (!shop) return;
  CCharacterStatusInfo::InitRevisionPenal();
  scenelookup::SetActive(shop->BuyPopupOk, "BuyPopupOk", false);
  shop->ReturnToList();
}
