/*
 * Requests repair of the item whose sequence the shared state holds, under the in-game scene.
 */
#include "character/repair/InvenItemRepair.h"

#include "character/requests/CharacterPackets.h"
#include "core/state/SharedObject2.h"

void InvenItemRepair::OnClick() {
  if (_check_delayTime()) return;
  CharacterPackets::SendMyItemRepairInfo(SharedObject2::GetInstance()->SelectItemSeq, eScene::SCENE_IN_GAME);
}
