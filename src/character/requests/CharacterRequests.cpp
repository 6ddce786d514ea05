/*
 * Implements two request interfaces by handing each call to the static CharacterPackets builder of
 * the same name. It keeps no state and adds no checks, so the builders' early returns and session
 * writes apply here unchanged. Static functions cannot override virtual ones, which is why an
 * object stands in between.
 */
#include "character/requests/CharacterRequests.h"

#include "character/requests/CharacterPackets.h"

void CharacterRequests::SendMainInfo(eScene scene) { CharacterPackets::SendMainInfo(scene); }

void CharacterRequests::SendInventoryInfo(eScene scene, const std::string& ctg) {
  CharacterPackets::SendInventoryInfo(scene, ctg);
}

void CharacterRequests::SendPurchaseInventorySlot(const std::string& ctg) {
  CharacterPackets::SendPurchaseInventorySlot(ctg);
}

void CharacterRequests::SendStatInfo() { CharacterPackets::SendStatInfo(); }

void CharacterRequests::SendMyEquipInfo(eScene scene) { CharacterPackets::SendMyEquipInfo(scene); }

void CharacterRequests::SendMyItemInfo(const std::string& itemCategory, const std::string& bEquip,
                                       const std::string& hairAcc) {
  CharacterPackets::SendMyItemInfo(itemCategory, bEquip, hairAcc);
}

void CharacterRequests::SendMyItemSupplyInfo(const std::string& bEquip) {
  CharacterPackets::SendMyItemSupplyInfo(bEquip);
}

void CharacterRequests::SendCouponList(const std::string& couponName) {
  CharacterPackets::SendCouponList(couponName);
}

// An empty `issueSeq` therefore sends nothing and leaves the remembered slot alone.
void CharacterRequests::SendMyItemDetailInfo(const std::string& issueSeq, eScene scene,
                                             const std::string& selectItemSlot) {
  CharacterPackets::SendMyItemDetailInfo(issueSeq, scene, selectItemSlot);
}
