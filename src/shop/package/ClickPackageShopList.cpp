/*
 * Makes the clicked row the selected package. The choice lives in the `g_Package...` fields and
 * `g_Currency` of `SharedObject2`, which `PackageBuyPopUp` reads later, so what the button shows
 * and what is asked for must be set together here.
 */
#include "shop/package/ClickPackageShopList.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "shop/detail/ShopDetailPopups.h"
#include "shop/requests/ShopPackets.h"

using engine::GameObject;

void ClickPackageShopList::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_ClickPackageItemList = true;
  if (GameObject* parent = scenelookup::Required(m_PenalParent, "m_PenalParent")) {
    // Walks a copy of the child list, and puts out every row's highlight before this row's own is
    // lit below; the other order would put out the new one too.
    for (GameObject* row : std::vector<GameObject*>(parent->children()))
      if (GameObject* active = row->Child("Package_List_Back_Active")) active->SetActive(false);
  }
  scenelookup::SetActive(m_ClickActive, "m_ClickActive", true);
  GameObject* buy = scenelookup::Required(m_BuyBtn, "m_BuyBtn");
  if (buy) shopdetail::SetSprite(*buy, "Sprite (icon_gold)", m_Currency == "0" ? "icon_cash" : "icon_gold");
  so.g_PackagePrice = m_PackagePrice;
  so.g_PackageName = m_PackageName;
  so.g_Currency = m_Currency;
  // The package shop's rows carry no grade: the frame stays the first package's.
  if (!m_PackageGrade.empty()) so.g_PackageGrade = m_PackageGrade;
  // Without a buy button only its icon and price are skipped; the selection and the request still
  // go through.
  if (GameObject* label = buy ? scenelookup::Required(*buy, "Label_PackBuy_Money") : nullptr) {
    scenelookup::SetLabel(*label, m_PackagePrice);
    // Hidden and shown again so that the label redraws.
    label->SetActive(false);
    label->SetActive(true);
  }
  scenelookup::SetLabel(m_PackageNameObj, "m_PackageNameObj", m_PackageName);
  so.g_PackageProdID = m_PackageID;
  ShopPackets::SendPackageItemList(m_PackageID);
}
