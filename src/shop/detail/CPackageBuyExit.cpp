/*
 * Leaves the whole closing to CMyShopManager::ReturnToList; without a manager nothing happens.
 */
#include "shop/detail/CPackageBuyExit.h"

#include "shop/scene/CMyShopManager.h"

void CPackageBuyExit::OnClick() {
  if (_check_delayTime()) return;
  if (CMyShopManager* shop = CMyShopManager::Find()) shop->ReturnToList();
}
