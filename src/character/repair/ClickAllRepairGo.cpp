#include "character/repair/ClickAllRepairGo.h"

#include "character/requests/CharacterPackets.h"
#include "core/state/SharedObject2.h"

void ClickAllRepairGo::OnClick() {
  if (_check_delayTime()) return;
  CharacterPackets::SendMyItemRepairInfo("equiped", eScene::SCENE_REPAIR_OK);
  // The answer then refreshes no single item's detail.
  SharedObject2::GetInstance()->SelectItemSeq = "-1";
}
