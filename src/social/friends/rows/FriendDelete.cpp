#include "social/friends/rows/FriendDelete.h"

#include "social/friends/FriendListMode.h"
#include "social/friends/requests/FriendPackets.h"

void FriendDelete::OnClick() {
  if (_check_delayTime()) return;
  friendmode::Set("F");
  FriendPackets::SendUnFollowFriend(m_AccountID);
}
