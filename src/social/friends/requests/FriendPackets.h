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
  /// "send_gift_to_friend" ("char_id", "target_id"); leaves SharedObject2::SendScene as it is.
  static void SendGiftToFriend(const std::string& targetID);
  /// "friend_kakao": "account_id" (SharedObject2::g_PCAccount), "friend_account" (`friendList`),
  /// no "char_id". Not sent, with a log line, while no account id is known.
  static void SendKakaoFriend(const std::string& friendList);
};
