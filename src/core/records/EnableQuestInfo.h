#pragma once
// A main quest in progress as the server lists it: its id, where it lives in the main-quest
// table, its completion kind and the server's progress. All text.
#include <string>

struct EnableQuestInfo {
  std::string quest_id;
  std::string region_id;
  std::string stage_id;
  std::string quest_num;
  std::string comp_type;  ///< "3" and "4": the quest completes when its item is worn
  std::string comp_cond;  ///< "NULL" when the server sent none
  std::string curr_num;
  std::string m_RewardItemCnt;
  std::string m_RegionReward;  ///< "Y": condition met, reward waiting
  std::string m_RewardGrade;
  std::string success;  ///< "Y" once the condition is met
};
