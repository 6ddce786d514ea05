#pragma once
// On a product block: the product it shows.
#include <string>

#include "platform/GameObject.h"

class ShopItemComp : public engine::Component {
 public:
  std::string ProdId;
  std::string m_SupplyItemID;  ///< not filled
  std::string m_ItemID;        ///< not filled
};
