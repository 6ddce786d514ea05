#pragma once
// A main quest in progress as the server lists it: its id, where it lives in the main-quest
// table, and its completion kind. All text.
#include <string>

struct EnableQuestInfo {
  std::string quest_id;
  std::string region_id;
  std::string stage_id;
  std::string quest_num;
  std::string comp_type;  ///< "3" and "4": the quest completes when its item is worn
};
