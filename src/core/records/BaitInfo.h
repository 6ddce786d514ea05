#pragma once
// One row of the bait table "Item_Bait" (the columns the game reads); every field is text
// and starts unset.
// Kept with the session state, which holds the list its table loader fills.
#include "platform/OptString.h"

struct BaitInfo {
  engine::OptString Index;
  engine::OptString K_Name;
  engine::OptString E_Name;
  engine::OptString ItemID;
  engine::OptString Need_level;
  engine::OptString Item_Category;
  engine::OptString Shop_Category;
  engine::OptString Item_grade;
  engine::OptString ItemValue;
  engine::OptString Item_Icon;
  engine::OptString Luk;
  engine::OptString Exp_Per;
  engine::OptString Gold_Per;
  engine::OptString Trade;
  engine::OptString MoneyType;
  engine::OptString Price;
  engine::OptString Desc;
  engine::OptString prod_id;
};
