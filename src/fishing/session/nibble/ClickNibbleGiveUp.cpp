/*
 * Sends the give-up request for a tap that passes the delay check.
 */
#include "fishing/session/nibble/ClickNibbleGiveUp.h"

#include "fishing/session/requests/FishingPackets.h"

void ClickNibbleGiveUp::OnClick() {
  if (_check_delayTime()) return;
  FishingPackets::SendNibbleGiveUp();
}
