/*
 * Turns a press on a worn slot into a detail request. After the delay check the slot name is
 * stored, then the name decides the request: equipment and costume parts go by issue seq, supplies
 * by item id. Unknown names send nothing.
 */
#include "shop/slots/ClickMyItemInShop.h"

#include "character/requests/CharacterPackets.h"
#include "core/state/SharedObject2.h"

void ClickMyItemInShop::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_ClickPeanlName = m_SlotName;
  const std::string& s = m_SlotName;
  if (s == "Rod" || s == "Float" || s == "Hair" || s == "Upper" || s == "Pants" || s == "Acc") {
    so.m_SelectMyITemID = m_ItemName;
    so.SelectItemSeq = m_ItemSeqNum;
    CharacterPackets::SendMyItemDetailInfo(m_ItemSeqNum, eScene::SCENE_SHOP_INFO, "");
  } else if (s == "FishingGut" || s == "Bait" || s == "GBait") {
    so.m_SelectMyITemID = m_ItemName;
    CharacterPackets::SendMySupplyItemDetailInfo(m_ItemName, eScene::SCENE_SHOP_INFO);
  }
}
