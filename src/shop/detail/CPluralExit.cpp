/*
 * Switches from the list back to the package popup. The grid's rows are destroyed, not hidden, so
 * the list must be filled again before its next showing.
 */
#include "shop/detail/CPluralExit.h"

#include "core/ui/SceneLookup.h"
#include "shop/scene/CMyShopManager.h"

void CPluralExit::OnClick() {
  if (_check_delayTime()) return;
  CMyShopManager* shop = CMyShopManager::Find();
  if (!shop) return;
  scenelookup::SetActive(shop->PackagePopup, "PackagePopup", true);
  scenelookup::SetActive(shop->PackageListInfo, "PackageListInfo", false);
  if (engine::GameObject* grid = scenelookup::Required(shop->PackageGrid, "PackageGrid"))
    engine::DestroyChildren(grid);
}
