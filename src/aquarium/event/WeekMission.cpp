/*
 * Sends the point-reward request, unless the delay check turns the click away.
 */
#include "aquarium/event/WeekMission.h"

#include "aquarium/requests/AquariumPackets.h"

void WeekMission::OnClick() {
  if (_check_delayTime()) return;
  AquariumPackets::SendEventAquaPointReward();
}
