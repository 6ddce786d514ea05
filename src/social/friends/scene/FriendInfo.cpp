/*
 * Sends the profile request for SelectFriend once at Start, and only when SendScene is
 * SCENE_FRIEND_INFO.
 */
#include "social/friends/scene/FriendInfo.h"

#include "core/state/SharedObject2.h"
#include "social/friends/requests/FriendPackets.h"

void FriendInfo::Start() {
  const SharedObject2& so = *SharedObject2::GetInstance();
  if (so.SendScene == eScene::SCENE_FRIEND_INFO)
    FriendPackets::SendFriendInfo(so.SelectFriend, eScene::SCENE_FRIEND_INFO);
}
