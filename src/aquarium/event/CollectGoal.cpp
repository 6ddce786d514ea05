/*
 * Requests the collection goals, unless the delay check turns the click away.
 */
#include "aquarium/event/CollectGoal.h"

#include "aquarium/requests/AquariumPackets.h"

void CollectGoal::OnClick() {
  if (_check_delayTime()) return;
  AquariumPackets::SendEventAquaCollectGoal();
}
