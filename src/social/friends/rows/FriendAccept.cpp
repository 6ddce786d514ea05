#include "social/friends/rows/FriendAccept.h"

#include "core/state/SharedObject2.h"
#include "social/friends/FriendListMode.h"
#include "social/friends/profile/FriendEquipData.h"
#include "social/friends/requests/FriendPackets.h"

void FriendAccept::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_FollowFriendID = m_AccountID;
  friendmode::Set("R");
  // On the profile screen the button accepts the player shown, whatever id it carries.
  const bool profileOpen = engine::GameObject::Find(FriendEquipData::kObjectName) != nullptr;
  FriendPackets::AcceptFriend(profileOpen ? so.g_VisiteFriendCharID : m_AccountID);
}
