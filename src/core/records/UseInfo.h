#pragma once
// One row of the supply table "Item_supply"; every field is text and starts unset.
// Kept with the session state, which holds the list its table loader fills.
#include "platform/OptString.h"

struct UseInfo {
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
  engine::OptString Atk;
  engine::OptString Skill;
  engine::OptString Ctrl;
  engine::OptString Hp;
  engine::OptString Luk;
  engine::OptString Cri_per;
  engine::OptString Exp_per;
  engine::OptString Gold_per;
  engine::OptString Trade;
  engine::OptString money_type;
  engine::OptString Price;
  engine::OptString Desc;
  engine::OptString prod_id;
};
