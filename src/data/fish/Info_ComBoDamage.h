#pragma once
// One row of the perfect-hold combo table "perfectholdComboDamage": the combo count and the
// damage it deals. The fight loads the table.
#include "platform/OptString.h"

struct Info_ComBoDamage {
  engine::OptString _idx;     ///< column 0
  engine::OptString _combox;  ///< column 1
  engine::OptString _damage;  ///< column 2
};
