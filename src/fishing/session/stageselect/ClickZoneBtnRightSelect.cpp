/*
 * Calls SelectArrow(false) on the world map, if one is found and the delay check passes.
 */
#include "fishing/session/stageselect/ClickZoneBtnRightSelect.h"

#include "fishing/session/stageselect/SelectStage.h"
#include "fishing/session/stageselect/StageMaps.h"

void ClickZoneBtnRightSelect::OnClick() {
  if (_check_delayTime()) return;
  if (SelectStage* map = stagemaps::WorldMap()) map->SelectArrow(false);
}
