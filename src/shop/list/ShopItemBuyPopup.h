#pragma once
// The click on a product block: the product becomes the current item, and its content is asked
// for ("prod_item_info"). Every click counts: no debounce.
#include <string>

#include "platform/GameObject.h"

class ShopItemBuyPopup : public engine::Component {
 public:
  std::string m_ItemDesc;
  std::string m_ItemPrice;
  std::string m_ItemPriceType;  ///< currency
  std::string m_ItemName;
  std::string m_ItemGrade;
  std::string m_ItemID;  ///< the product id when "Item_prod" has the product, else ""

  void OnClick() override;
};
