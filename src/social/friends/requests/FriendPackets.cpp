#include "social/friends/requests/FriendPackets.h"

#include "core/state/SharedObject2.h"
#include "net/requests/PacketSender.h"
#include "platform/Log.h"

void FriendPackets::SendFriendList(eScene scene, const std::string& flag, const std::string& keyword,
                                   const std::string& page) {
  PacketBuilder packet = PacketBuilder::ForCharacter("friend_list");
  packet.Add("flag", flag).Add("page", page);
  // Only a search names a keyword; the other lists would be narrowed by a stale one.
  if (flag == "S") packet.Add("keyword", keyword);
  PacketSender::SendFor(scene, packet);
}

void FriendPackets::SendFeedListForAll(const std::string& flag) {
  PacketSender::Send(PacketBuilder::ForCharacter("feed_list_for_all").Add("flag", flag));
}

void FriendPackets::SendFriendInfo(const std::string& targetID, eScene scene) {
  PacketSender::SendFor(scene, PacketBuilder::ForCharacter("target_info").Add("target_id", targetID));
}

void FriendPackets::SendGiftToFriend(const std::string& targetID) {
  PacketSender::Send(PacketBuilder::ForCharacter("send_gift_to_friend").Add("target_id", targetID));
}

void FriendPackets::SendKakaoFriend(const std::string& friendList) {
  const std::string& account = SharedObject2::GetInstance()->g_PCAccount;
  // No account id is built in: the list goes out only under one the server gave.
  if (account.empty()) {
    engine::Log::Debug("friend_kakao not sent: no account id is known yet");
    return;
  }
  PacketSender::Send(
      PacketBuilder("friend_kakao").Add("account_id", account).Add("friend_account", friendList));
}
