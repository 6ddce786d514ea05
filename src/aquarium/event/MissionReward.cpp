/*
 * Claims a ladder step by its point limit and keeps the step number in SharedObject2, where the
 * claim answer reads it.
 */
#include "aquarium/event/MissionReward.h"

#include "aquarium/requests/AquariumPackets.h"
#include "core/state/SharedObject2.h"

void MissionReward::OnClick() {
  if (_check_delayTime()) return;
  AquariumPackets::SendMissionReward(point);
  SharedObject2::GetInstance()->CurrMissionPointLimitIndex = index;
}
