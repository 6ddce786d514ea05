#include "social/friends/rows/FriendDelete.h"

#include "core/interfaces/Subsystems.h"

// The friendship answers are not built yet: the click is logged once and does nothing.
void FriendDelete::OnClick() {
  if (_check_delayTime()) return;
  Subsystems::LogUnboundCall("FriendDelete.OnClick (the friendship requests are not built)");
}
