/*
 * Sends a repair request for the selected item's seq, then hides the confirmation without waiting
 * for the answer.
 */
#include "inventory/popups/CMyInfoRepairItem.h"

#include "character/requests/CharacterPackets.h"
#include "core/state/SharedObject2.h"
#include "inventory/popups/CMyInfoPopup.h"

void CMyInfoRepairItem::OnClick() {
  if (_check_delayTime()) return;
  // The seq comes from the shared selection, which an earlier click on an item filled.
  Repair(SharedObject2::GetInstance()->SelectItemSeq);
}

void CMyInfoRepairItem::Repair(const std::string& issueSeq) {
  CharacterPackets::SendMyItemRepairInfo(issueSeq, eScene::SCENE_MY_ROOM_INFO);
  // Left open, the confirmation could send the same repair again.
  CMyInfoPopup::ShowPanel(&CMyInfoPopup::Repair, false);
}
