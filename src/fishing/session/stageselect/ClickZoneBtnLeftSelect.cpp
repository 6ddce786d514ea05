/*
 * Forwards a press to the world map's SelectArrow, unless the delay check ends it.
 */
#include "fishing/session/stageselect/ClickZoneBtnLeftSelect.h"

#include "fishing/session/stageselect/SelectStage.h"
#include "fishing/session/stageselect/StageMaps.h"

void ClickZoneBtnLeftSelect::OnClick() {
  if (_check_delayTime()) return;
  if (SelectStage* map = stagemaps::WorldMap()) map->SelectArrow(true);
}
