/*
 * Passes mode "F" to friendmode::Ask, unless the debounce drops the click.
 */
#include "social/friends/scene/FriendListBtn.h"

#include "social/friends/FriendListMode.h"

void FriendListBtn::OnClick() {
  if (_check_delayTime()) return;
  friendmode::Ask("F");
}
