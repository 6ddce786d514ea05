#include "social/friends/rows/FollowFriend.h"

#include "core/interfaces/Subsystems.h"

// The friendship answers are not built yet: the click is logged once and does nothing.
void FollowFriend::OnClick() {
  if (_check_delayTime()) return;
  Subsystems::LogUnboundCall("FollowFriend.OnClick (the friendship requests are not built)");
}
