#pragma once
// One row of the costume table "Item_costume"; every field is text and starts unset.
// Kept with the session state, which holds the list its table loader fills.
#include "platform/OptString.h"

struct CostumeInfo {
  engine::OptString Index;
  engine::OptString K_Name;
  engine::OptString ItemId;
  engine::OptString E_Name;
  engine::OptString NeedLevel;
  engine::OptString ItemCategory;
  engine::OptString ShopCategory;
  engine::OptString ItemGrade;
  engine::OptString Gender;
  engine::OptString _3D_Rendering;
  engine::OptString ItemIcon;
  engine::OptString Atk;
  engine::OptString Skill;
  engine::OptString Ctrl;
  engine::OptString Hp;
  engine::OptString Luk;
  engine::OptString Cri_per;
  engine::OptString Exp_per;
  engine::OptString Gold_per;
  engine::OptString Trade;
  engine::OptString MoneyType;
  engine::OptString Price;
  engine::OptString Desc;
  engine::OptString prod_id;
};
