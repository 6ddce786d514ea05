/*
 * Passes mode "W" to friendmode::Ask, unless the debounce drops the click.
 */
#include "social/friends/scene/SendFriendListBtn.h"

#include "social/friends/FriendListMode.h"

void SendFriendListBtn::OnClick() {
  if (_check_delayTime()) return;
  friendmode::Ask("W");
}
