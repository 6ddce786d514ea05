/*
 * Switches to the friend list by hiding the camera of "SceneManager_friendList", resetting the
 * friend grid and asking for mode "F"; Friends::Start enters at SetDefaultSetting, so the debounce
 * holds for clicks only.
 */
#include "social/friends/scene/ReceiveFriendListBtn.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "social/friends/FriendListMode.h"
#include "social/friends/scene/CreateScrool.h"

void ReceiveFriendListBtn::OnClick() {
  if (_check_delayTime()) return;
  SetDefaultSetting();
}

void ReceiveFriendListBtn::SetDefaultSetting() {
  scenelookup::SetActive("SceneManager_friendList", "Camera", false);
  SharedObject2::GetInstance()->ResetGrid(scenelookup::Required("friendList", CreateScrool::kFriendGrid));
  friendmode::Ask("F");
}
