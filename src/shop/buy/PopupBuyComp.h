#pragma once
// On a product button of the gold and coupon popups: the product as the list answer gave it.
#include <string>

#include "platform/GameObject.h"

class PopupBuyComp : public engine::Component {
 public:
  std::string prodname;    ///< in the current language
  std::string spritename;  ///< the product's picture
  std::string price;       ///< as received
};
