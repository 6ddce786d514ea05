#include "social/friends/rows/FriendAccept.h"

#include "core/interfaces/Subsystems.h"

// The friendship answers are not built yet: the click is logged once and does nothing.
void FriendAccept::OnClick() {
  if (_check_delayTime()) return;
  Subsystems::LogUnboundCall("FriendAccept.OnClick (the friendship requests are not built)");
}
