/*
 * Opens the reward list panel first, then requests the rewards by the RaidID of the MapStageInfo
 * on this same object; without one the panel still opens but nothing is requested.
 */
#include "fishing/session/stageselect/StageGetableItem.h"

#include "core/interfaces/IRaids.h"
#include "core/interfaces/Subsystems.h"
#include "fishing/session/stageselect/MapStageInfo.h"
#include "platform/Log.h"

void StageGetableItem::OnClick() {
  if (_check_delayTime()) return;
  if (engine::GameObject* list = ListGrid.get()) list->SetActive(true);
  const MapStageInfo* info = gameObject()->GetComponent<MapStageInfo>();
  if (!info) {
    engine::Log::Warning(gameObject()->Path() + ": no raid fish to list the rewards of");
    return;
  }
  Subsystems::Get<IRaids>().SendRaidRewardList(info->RaidID);
}
