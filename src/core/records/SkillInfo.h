#pragma once
// One row of the skill item table "Item_skill"; every field is text and starts unset.
// Kept with the session state, which holds the list its table loader fills.
#include "platform/OptString.h"

struct SkillInfo {
  engine::OptString Index;
  engine::OptString K_Name;
  engine::OptString E_Name;
  engine::OptString ItemID;
  engine::OptString NeedLevel;
  engine::OptString ItemCategory;
  engine::OptString ShopCategory;
  engine::OptString ItemIcon;
  engine::OptString Atk;
  engine::OptString Cri_per;
  engine::OptString Exp_per;
  engine::OptString Gold_per;
  engine::OptString Gesture;
  engine::OptString MoneyType;
  engine::OptString Price;
  engine::OptString Desc;
};
