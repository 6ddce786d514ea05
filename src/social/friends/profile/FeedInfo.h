#pragma once
// One feed of a profile: the date (cut at its first "."), the kind ("boss", "lvl_up",
// "get_item") and the two values its sentence names.
#include <string>

struct FeedInfo {
  std::string m_FeedDate;
  std::string m_FeedType;
  std::string m_Cond1;
  std::string m_Cond2;
};
