/*
 * Lowers both package flags in the shared state; `PackageBuyPopUp` raises `g_PackageItemBuy`.
 */
#include "shop/package/ClickPackageItemExit.h"

#include "core/state/SharedObject2.h"

void ClickPackageItemExit::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_PackageItemBuy = false;
  so.g_PackagePupUp = false;
}
