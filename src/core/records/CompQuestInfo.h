#pragma once
// A quest that has just succeeded, queued for the completion popup (SharedObject2::compQuestQue).
#include <string>

struct CompQuestInfo {
  int worldidx = 0;
  int stageidx = 0;
  int questnum = 0;
  std::string main_yn;
  std::string quest_id;
  std::string quest_seq;
  std::string squest_id;
  std::string m_RewardGold;
  std::string m_RewardCash;
};
