/*
 * Sends the take-off request for the selected item: category "8" goes by its sequence, anything
 * else by its item id as a supply.
 */
#include "character/wearing/ClickIngameUnWear.h"

#include "character/requests/CharacterPackets.h"
#include "character/wearing/WearRequestFlags.h"
#include "core/state/SharedObject2.h"

void ClickIngameUnWear::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  if (so.SelectItemCtg == "8") {
    CharacterPackets::SendUnEquipInfo(so.SelectItemSeq, eScene::SCENE_IN_GAME);
    return;
  }
  wearflags::EmptyChumIds();
  CharacterPackets::SendSupplyUnEquipInfo(so.SelectItemID, eScene::SCENE_IN_GAME);
  // Stays raised until ClearGroundBaitPanel uses it up on a supply answer.
  so.m_GBaitUnWear = true;
}
