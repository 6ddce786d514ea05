#pragma once
// One news record of a "feed_list_for_all" answer. The details are already the texts shown.
#include <string>

struct MyFriendFeedInfo {
  std::string m_TargetID;   ///< "target_id": the friend's name
  std::string m_FeedDate;   ///< "feed_date"; kept, not shown
  std::string m_FeedType;   ///< "feed_type": "lvl_up", "boss" or "get_item"
  std::string m_FeedCond1;  ///< the level as sent for "lvl_up", else the server text of the key sent
  std::string m_FeedCond2;  ///< the server text of the key sent
};
