/*
 * Claims the reward of the collection whose id IndexBookSelectObj holds, unless the click delay
 * blocks it.
 */
#include "progress/collection/book/ClickRewardBtn.h"

#include "core/state/SharedObject2.h"
#include "progress/collection/CollectionPackets.h"

void ClickRewardBtn::OnClick() {
  if (_check_delayTime()) return;
  CollectionPackets::SendIndexBookReward(SharedObject2::GetInstance()->IndexBookSelectObj);
}
