#pragma once
// The data of one tank row, as the tank list gave it; the gold counter rewrites curr_gold.
#include <string>

#include "platform/GameObject.h"

class AquaComp : public engine::Component {
 public:
  std::string seq;
  std::string cur_fish;
  std::string baseAqua;
  std::string id;
  std::string aquaname;
  std::string curr_gold;
  std::string max_gold;
  std::string max_fish;
  std::string goldpersec;
  std::string sell_cost;
  float curtime = 0;  ///< engine time of the last gold step (the row's build at first)
};
