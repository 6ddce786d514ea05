#pragma once
// The gold and coupon popups: their fixed product rows, named by product id, filled from the
// product list, and the two-button purchase question a row's button opens.
#include <nlohmann/json.hpp>
#include <string>

#include "shop/buy/TwoBtnPopupBuy.h"

namespace engine {
class GameObject;
}

namespace popupbuyrows {

/// Shows "Popup_BuyGold" and asks for the gold products (category 5).
void OpenGoldPopup();
/// Fills the rows of the popup `category` names ("4" coupons, "5" gold) from a "prod_list":
/// each entry's row gets one PopupBuyComp with its price, picture and name and the price on
/// "Cost". Another category, a popup not shown or an entry without a row changes nothing.
void Fill(const std::string& category, const nlohmann::json& list);
/// Readies and shows the purchase question for the product of `row` (the button's own object).
void AskToBuy(const engine::GameObject& row, TwoBtnBuyID kind, const std::string& currencySprite);

}  // namespace popupbuyrows
