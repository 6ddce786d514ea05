#pragma once
// One raid of the list answer as the list keeps it until its entry is built.
#include <string>

struct SuperRaidData {
  std::string super_raid_seq;
  std::string owner_id;
  std::string fish_id;
  std::string max_hp;
  std::string remain_hp;  ///< "0": the fish has been killed
  std::string height;
  std::string weight;
  std::string grade;  ///< record grade "1" to "5"
  std::string rarity;
  std::string factor;
  std::string remain_sec;
  std::string enable_reward_yn;
  std::string region_id;
  std::string stage_id;
  std::string fish_Name;  ///< filled in by the client from the fish table
  std::string time_limit;
  std::string max_sec;  ///< carried, not used by the list
};
