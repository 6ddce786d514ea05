#pragma once
// The "curr_hottime_ok" answer: its envelope and the running hot times in order.
#include <string>
#include <vector>

#include "app/mainmenu/Hottime.h"

struct HottimeInfo {
  std::string category;
  std::string res_id;
  std::vector<Hottime> hottime_list;
};
