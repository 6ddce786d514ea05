/*
 * Hides the panels if their holder is found, and requests the store list either way.
 */
#include "aquarium/scene/ClickAquariumShop.h"

#include "aquarium/requests/AquariumPackets.h"
#include "aquarium/scene/AquariumObj.h"

void ClickAquariumShop::OnClick() {
  if (_check_delayTime()) return;
  if (AquariumObj* panels = AquariumObj::Find()) panels->Hide();
  AquariumPackets::SendAquariumStoreList();
}
