/*
 * Keeps the mode in one shared string, where the request side writes it and the answer side later
 * reads it.
 */
#include "social/friends/FriendListMode.h"

#include "core/state/SharedObject.h"
#include "social/friends/requests/FriendPackets.h"

namespace friendmode {

const std::string& Get() { return SharedObject::GetInstance()->FriendListFlag; }

void Set(const std::string& mode) { SharedObject::GetInstance()->FriendListFlag = mode; }

void Ask(const std::string& flag) {
  // Set before sending, because the friend scene's answer handler chooses its queue by this mode.
  Set(flag);
  FriendPackets::SendFriendList(eScene::SCENE_FRIEND_INFO, flag, "", "1");
}

}  // namespace friendmode
