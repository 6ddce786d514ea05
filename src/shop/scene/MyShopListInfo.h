#pragma once
// One product of a product list, every field absent until the answer sets it. Filled for the shop
// scene's list and for the fishing scene's auto-bait shop.
#include "platform/OptString.h"

struct MyShopListInfo {
  engine::OptString ProdId;
  engine::OptString ProdName;  ///< in the current language
  engine::OptString Currency;  ///< "0" cash, "1" gold
  engine::OptString Price;
  engine::OptString Desc;         ///< in the current language
  engine::OptString m_ReqLev;     ///< "0" for none
  engine::OptString m_ItemGrade;  ///< "0".."3"; "-1" for a product without a grade colour
  engine::OptString m_Parts;      ///< item category "0".."11"
};
