/*
 * Sends a single harvest request with kEveryTank in place of a tank's seq, then shows the panels
 * if AquariumObj is found.
 */
#include "aquarium/scene/ClickhavestAll.h"

#include "aquarium/requests/AquariumPackets.h"
#include "aquarium/scene/AquariumObj.h"

void ClickhavestAll::OnClick() {
  if (_check_delayTime()) return;
  AquariumPackets::SendAquaHavest(kEveryTank);
  if (AquariumObj* panels = AquariumObj::Find()) panels->Show();
}
