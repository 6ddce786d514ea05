/*
 * Stores the row's coupon id in the shared state, switches the popup's buy button to CouponBuy,
 * then shows the popup with the coupon's name.
 */
#include "shop/buy/CuponShopPopUpData.h"

#include "core/popups/PopupBasic.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "shop/buy/TwoBtnPopupBuy.h"

void CuponShopPopUpData::OnClick() {
  if (_check_delayTime()) return;
  // CuponShopBuy reads this id when it sends its purchase; it is stored even if the popup is not
  // found.
  SharedObject2::GetInstance()->m_CuponItemID = m_ItemID;
  engine::GameObject* popup = scenelookup::Required("Popup_Basic_TwoBtn");
  if (!popup) return;
  auto* basic = scenelookup::RequiredComponent<PopupBasic>(*popup, "PopupBasic");
  engine::GameObject* button = basic ? scenelookup::Required(basic->BuyBtn, "PopupBasic.BuyBtn") : nullptr;
  if (auto* buy =
          button ? scenelookup::RequiredComponent<TwoBtnPopupBuy>(*button, "TwoBtnPopupBuy") : nullptr)
    buy->buyID = TwoBtnBuyID::CouponBuy;
  scenelookup::SetActive(*popup, "Camera", true);
  scenelookup::SetLabel(*popup, "Camera/Anchor/Panel_popupBuy1/LabelQty", m_ItemName);
}
