/*
 * Makes the item show its boss fish unless _check_delayTime swallows the press.
 */
#include "fishing/session/stageselect/StageBossSelectBtn.h"

#include "fishing/session/stageselect/StageItemFish.h"

void StageBossSelectBtn::OnClick() {
  if (_check_delayTime()) return;
  stageitem::ShowFish(*gameObject(), false);
}
