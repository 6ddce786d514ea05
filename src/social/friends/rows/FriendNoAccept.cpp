#include "social/friends/rows/FriendNoAccept.h"

#include "core/interfaces/Subsystems.h"

// The friendship answers are not built yet: the click is logged once and does nothing.
void FriendNoAccept::OnClick() {
  if (_check_delayTime()) return;
  Subsystems::LogUnboundCall("FriendNoAccept.OnClick (the friendship requests are not built)");
}
