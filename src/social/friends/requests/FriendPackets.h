#pragma once
// The friend scene's requests.
#include <string>

#include "core/records/eScene.h"

class FriendPackets {
 public:
  /// "friend_list" for the screen `scene` (kept with the pending record): "char_id", "flag",
  /// "page", and "keyword" only when the flag is "S".
  static void SendFriendList(eScene scene, const std::string& flag, const std::string& keyword,
                             const std::string& page);
  /// "feed_list_for_all": every friend's news ("char_id", "flag").
  static void SendFeedListForAll(const std::string& flag);
  /// "target_info": another player's profile ("char_id", "target_id") for the screen `scene`.
  static void SendFriendInfo(const std::string& targetID, eScene scene);
};
