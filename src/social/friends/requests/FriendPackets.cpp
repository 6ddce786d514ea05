#include "social/friends/requests/FriendPackets.h"

#include "net/requests/PacketSender.h"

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
