/*
 * Reads the viewed player's hair seq and, when it is 1 or more, requests that item's detail for
 * the friend screen and shows the popup.
 */
#include "inventory/popups/ClickitemSlot2.h"

#include "character/requests/CharacterPackets.h"
#include "character/ui/Widgets.h"
#include "core/interfaces/ISocial.h"
#include "core/interfaces/Subsystems.h"
#include "inventory/myinfo/WornSlots.h"

void ClickitemSlot2::OnClick() {
  if (_check_delayTime()) return;
  m_ItemSeqNum = Subsystems::Get<ISocial>().ViewedHairSeq();
  // No hair worn reads 0; only a real seq is asked for.
  if (wornslot::Number(m_ItemSeqNum, "profile hair seq") < 1) return;
  CharacterPackets::SendMyItemDetailInfo(m_ItemSeqNum, eScene::SCENE_FRIEND_INFO, "2");
  // The popup opens at once, without waiting for the answer.
  kitui::Show(m_Pupup.get(), true);
}
