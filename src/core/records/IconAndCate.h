#pragma once
// Icon and category of one shop product, by the product's position in "Item_prod";
// every field is text and starts unset.
// Kept with the session state, which holds the list its table loader fills.
#include "platform/OptString.h"

struct IconAndCate {
  engine::OptString IconName;
  engine::OptString Category;
  engine::OptString NeedLv;
  engine::OptString m_ItemGrade;
};
