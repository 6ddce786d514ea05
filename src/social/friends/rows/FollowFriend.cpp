#include "social/friends/rows/FollowFriend.h"

#include "core/state/SharedObject2.h"
#include "social/friends/requests/FriendPackets.h"

// The answer removes this row instead of reloading the list: the flag and id say which.
void FollowFriend::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_FollowFrinedFlage = true;
  so.g_FollowFriendID = m_FriendID;
  FriendPackets::AcceptFriend(m_FriendID);
}
