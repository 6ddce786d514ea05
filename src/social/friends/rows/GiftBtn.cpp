#include "social/friends/rows/GiftBtn.h"

#include "core/interfaces/Subsystems.h"

// Gifts are not built yet: the click is logged once and does nothing.
void GiftBtn::OnClick() {
  if (_check_delayTime()) return;
  Subsystems::LogUnboundCall("GiftBtn.OnClick (gifts to friends are not built)");
}
