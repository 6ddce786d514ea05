/*
 * Makes the item show its raid fish unless _check_delayTime swallows the press.
 */
#include "fishing/session/stageselect/StageRaidSelectBtn.h"

#include "fishing/session/stageselect/StageItemFish.h"

void StageRaidSelectBtn::OnClick() {
  if (_check_delayTime()) return;
  stageitem::ShowFish(*gameObject(), true);
}
