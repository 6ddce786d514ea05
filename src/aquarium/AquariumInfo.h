#pragma once
// One tank of an "aquarium_list" answer, every field as the server sent it, the name already
// replaced by its server text.
#include <string>

struct AquariumInfo {
  std::string aquarium_nm;
  std::string max_fish_cnt;
  std::string max_gold;
  std::string aquarium_seq;
  std::string curr_fish_cnt;
  std::string aquarium_id;
  std::string curr_gold;
  std::string gold_per_sec;
  std::string base_yn;
  std::string sell_cost;
};
