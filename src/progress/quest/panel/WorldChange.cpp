/*
 * Steps curSelectWorldIdx by one world and opens that world at stage 1; past either end nothing
 * opens and the index is pinned to 1 or maxWorldIdx.
 */
#include "progress/quest/panel/WorldChange.h"

#include "core/state/SharedObject2.h"
#include "progress/quest/panel/MoveToStageSelect.h"

void WorldChangeLeft::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  if (so.curSelectWorldIdx - 1 > 0)
    MoveToStageSelect::ShowStage(so.curSelectWorldIdx - 1, 1, false);
  else
    so.curSelectWorldIdx = 1;
}

void WorldChangeRight::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  // With maxWorldIdx 5, world 4 opens world 5, while world 5 stays.
  if (so.curSelectWorldIdx + 1 <= so.maxWorldIdx)
    MoveToStageSelect::ShowStage(so.curSelectWorldIdx + 1, 1, false);
  else
    so.curSelectWorldIdx = so.maxWorldIdx;
}
