/*
 * Fills the confirmation popup from the package selected in `SharedObject2` and then shows it. It
 * sends nothing itself. The selection comes from `ClickPackageShopList` or from the first package
 * that `PackageShopInfo` picks.
 */
#include "shop/package/PackageBuyPopUp.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"
#include "shop/detail/ShopDetailPopups.h"
#include "shop/detail/ShopGlobalFunc.h"

using engine::GameObject;

void PackageBuyPopUp::OnClick() {
  if (_check_delayTime()) return;
  GameObject* popup = scenelookup::Required("Popup_BuyAsk");
  GameObject* ask = popup ? scenelookup::Required(*popup, "Camera/Anchor/popup_BuyAsk") : nullptr;
  // Leaves before any shared state changes, so a missing popup marks no buy as open.
  if (!ask) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  scenelookup::SetLabel(*ask, "Label_Item_Name", so.g_PackageName);
  shopdetail::SetSprite(*ask, "Sprite (Fishbook_icon_gold)",
                        so.g_Currency == "0" ? "icon_cash" : "icon_gold");
  if (GameObject* picture = scenelookup::Required(*ask, "Panel_Item"))
    ShopGlobalFunc::SetPackageIconByPackageProdID(*picture, so.g_PackageProdID);
  shopdetail::SetSprite(*ask, "Panel_Item/Sprite (Event_bg_Itemspace)",
                        GlobalFunc::GetGradeIconByGrade(so.g_PackageGrade));
  // Copies the selected package into the general product id field.
  so.prod_id = so.g_PackageProdID;
  scenelookup::SetLabel(*ask, "Label_Gold_value", GlobalFunc::LetMoneyTYPE(so.g_PackagePrice));
  engine::Log::Debug("asdfasdfasdfasdfasdfasdf");
  so.g_PackageItemBuy = true;
  // Shown last, when all texts and pictures are already in place.
  scenelookup::SetActive(*popup, "Camera", true);
}
