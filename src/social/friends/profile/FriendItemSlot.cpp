/*
 * Copies this slot's seq from the profile on a click and, if HasSeq() accepts it, requests the
 * item's detail and opens the popup without waiting for the answer.
 */
#include "social/friends/profile/FriendItemSlot.h"

#include "character/requests/CharacterPackets.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "social/friends/profile/FriendEquipData.h"

bool FriendItemSlot::HasSeq() const {
  // With anyText_ even "0" passes; the other slots refuse "0", "-3" and text that is no number.
  if (anyText_) return !m_ItemSeqNum.empty();
  const std::optional<int> seq = engine::TryParseInt32(m_ItemSeqNum);
  return seq && *seq > 0;
}

void FriendItemSlot::OnClick() {
  if (_check_delayTime()) return;
  const FriendEquipData* profile = FriendEquipData::Find();
  if (!profile) return;
  m_ItemSeqNum = profile->m_EquipInfo.*seq_;
  if (!HasSeq()) {
    if (std::string_view(slot_) == "1") engine::Log::Debug("SeqNum <= 0");
    return;
  }
  CharacterPackets::SendMyItemDetailInfo(m_ItemSeqNum, eScene::SCENE_FRIEND_INFO, slot_);
  if (engine::GameObject* popup = m_Pupup.get()) popup->SetActive(true);
  engine::Log::Debug("SeqNum : " + m_ItemSeqNum);
}
