/*
 * Branches on the shared g_CurPopupType to open one of three shops; another value does nothing.
 * Gold shows its popup and requests the product list, cash only shows its popup, and coupons go
 * through BuyCoupon.
 */
#include "shop/buy/ClickAskPopUpOK.h"

#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "shop/buy/BuyCoupon.h"
#include "shop/buy/PopupBuyRows.h"
#include "shop/requests/ShopPackets.h"

void ClickAskPopUpOK::OnClick() {
  if (_check_delayTime()) return;
  const std::string& type = SharedObject2::GetInstance()->g_CurPopupType;
  if (type == "Gold") {
    popupbuyrows::OpenGoldPopup();
  } else if (type == "Cash") {
    // The store's product list is not built yet: its popup opens without prices.
    Subsystems::LogUnboundCall("PacketSender.SendInAppCash");
    scenelookup::SetActive("Popup_BuyCash", "Camera", true);
  } else if (type == "Coupon") {
    BuyCoupon::BuyPopup();
  }
}
