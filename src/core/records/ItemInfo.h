#pragma once
// A character part known for one body slot (the older part lists).
#include "platform/OptString.h"

struct ItemInfo {
  engine::OptString code;
  engine::OptString itemname;
  engine::OptString part;
  engine::OptString prefabname;
  engine::OptString iconname;
  engine::OptString sex;
  engine::OptString equiplevel;
  engine::OptString grade;
  engine::OptString power;
  engine::OptString beatratio;
  engine::OptString beat;
  engine::OptString expadd;
  engine::OptString goldadd;
  engine::OptString explain;
  engine::OptString issue_seq;
  engine::OptString rarebound;
};
