/*
 * Requests the repair-all price when the delay check lets the click through.
 */
#include "character/repair/ClickAllRepair.h"

#include "character/requests/CharacterPackets.h"

void ClickAllRepair::OnClick() {
  if (_check_delayTime()) return;
  CharacterPackets::SendAllRepairItem();
}
