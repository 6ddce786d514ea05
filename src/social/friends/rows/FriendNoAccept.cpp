#include "social/friends/rows/FriendNoAccept.h"

#include "social/friends/FriendListMode.h"
#include "social/friends/requests/FriendPackets.h"

void FriendNoAccept::OnClick() {
  if (_check_delayTime()) return;
  friendmode::Set("R");
  FriendPackets::SendUnFollowFriend(m_AccountID);
}
