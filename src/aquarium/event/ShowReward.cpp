/*
 * Sends the request before looking for the button, so it goes out even if the scene lacks the
 * objects needed to clear the dot.
 */
#include "aquarium/event/ShowReward.h"

#include "aquarium/event/EventAquaUI.h"
#include "aquarium/requests/AquariumPackets.h"
#include "core/ui/SceneLookup.h"

void ShowReward::OnClick() {
  if (_check_delayTime()) return;
  AquariumPackets::SendEventAquaShowReward();
  EventAquaUI* ui = EventAquaUI::Find();
  if (engine::GameObject* button =
          ui ? scenelookup::Required(ui->btn_reward, "EventAquaUI.btn_reward") : nullptr)
    scenelookup::SetActive(*button, EventAquaUI::kNewRewardDot, false);
}
