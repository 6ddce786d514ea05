/*
 * Turns a press on a map button into a request for that map's stage list, using the object name to
 * find the map's row and its opening level.
 */
#include "fishing/session/stageselect/SelectMap.h"

#include "core/state/GameDataObject.h"
#include "fishing/session/requests/FishingPackets.h"
#include "fishing/session/stageselect/MonsterFishCheck.h"
#include "fishing/session/stageselect/StageMaps.h"
#include "platform/Log.h"

void SelectMap::OnClick() {
  if (_check_delayTime()) return;
  // Before the gate: a press on a closed map resets the stage window's views too.
  if (MonsterFishCheck* check = MonsterFishCheck::Find()) check->ResetMonsterFish();
  const stagemaps::MapRow* row = stagemaps::ByButton(name());
  if (!row) {
    engine::Log::Warning("SelectMap: \"" + name() + "\" names no map");
    return;
  }
  if (stagemaps::PlayerLevel() < row->openFrom) {
    if (engine::GameObject* popup = stagePopup.get()) popup->SetActive(true);
    return;
  }
  // Stored before the request, which is given no map of its own; a closed map does not get this
  // far.
  GameDataObject::GetInstance()->m_iMapID = row->map;
  FishingPackets::SendStageInfo();
}
