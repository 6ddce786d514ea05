/*
 * Forwards the calls of the role interfaces to the character code, so that lower layers depend on
 * the interfaces alone. Requests go to CharacterPackets; the facts are read from and written to
 * the CharacterInfoEx component, looked up at each call. The class has no fields: its state lives
 * in the objects it reaches, and a missing component gives default values or drops the write.
 */
#include "character/CharacterSubsystem.h"

#include "character/basic/CharacterInfoEx.h"
#include "character/legacy/MyInfoRecvItemList.h"
#include "character/model/cCharacter.h"
#include "character/parts/CharacterParts.h"
#include "character/requests/CharacterPackets.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/state/GameDataObject.h"

void CharacterSubsystem::SendMainInfo(eScene scene) { CharacterPackets::SendMainInfo(scene); }

void CharacterSubsystem::SendInventoryInfo(eScene scene, const std::string& ctg) {
  CharacterPackets::SendInventoryInfo(scene, ctg);
}

void CharacterSubsystem::SendPurchaseInventorySlot(const std::string& ctg) {
  CharacterPackets::SendPurchaseInventorySlot(ctg);
}

void CharacterSubsystem::InitRevisionPenal() { CCharacterStatusInfo::InitRevisionPenal(); }

void CharacterSubsystem::SetParts() { CharacterParts::SetParts(); }

void CharacterSubsystem::SendMyEquipInfo(eScene scene) { CharacterPackets::SendMyEquipInfo(scene); }

void CharacterSubsystem::SendStatInfo() { CharacterPackets::SendStatInfo(); }

void CharacterSubsystem::SendMyItemInfo(const std::string& itemCategory, const std::string& bEquip,
                                        const std::string& hairAcc) {
  CharacterPackets::SendMyItemInfo(itemCategory, bEquip, hairAcc);
}

void CharacterSubsystem::SendMyItemSupplyInfo(const std::string& bEquip) {
  CharacterPackets::SendMyItemSupplyInfo(bEquip);
}

void CharacterSubsystem::SendCouponList(const std::string& couponName) {
  CharacterPackets::SendCouponList(couponName);
}

void CharacterSubsystem::SendMyItemDetailInfo(const std::string& issueSeq, eScene scene,
                                              const std::string& selectItemSlot) {
  // The scene and the slot change places here: the interface takes the scene second too, but
  // callers of CharacterPackets must keep to its own order of seq, scene, slot.
  CharacterPackets::SendMyItemDetailInfo(issueSeq, scene, selectItemSlot);
}

// The worn-part holders are not built yet.
std::string CharacterSubsystem::WornPartId(BodyPart part) {
  return ICharacterFacts::StandIn().WornPartId(part);
}

// Empties the shared static list itself, so each reader of LMyInfoRecvItemList sees it empty
// afterwards.
void CharacterSubsystem::ClearRecvItemList() { MyInfoRecvItemList::LMyInfoRecvItemList.clear(); }

CharacterBasicInfo CharacterSubsystem::BasicInfo() {
  const CharacterInfoEx* info = CharacterInfoEx::Find();
  // Without the component the caller gets a value-initialized record, not an error.
  return info ? info->Basic() : CharacterBasicInfo{};
}

void CharacterSubsystem::NewMyCharacter() {
  // Replaces the character held by GameDataObject; code that reads m_MyCharacter later gets the
  // new one.
  GameDataObject::GetInstance()->m_MyCharacter = cCharacter::Create();
}

void CharacterSubsystem::SetMainSceneFacts(const std::string& unreadMail, const std::string& resFriend,
                                           const std::string& currQuest) {
  CharacterInfoEx* info = CharacterInfoEx::Find();
  // With no component there is nowhere to keep the three values, and they are dropped; a later
  // call has to supply them again.
  if (!info) return;
  info->m_UnreadMail = unreadMail;
  info->m_ResFriend = resFriend;
  info->m_CurrQuest = currQuest;
}

bool CharacterSubsystem::IsDirectBuyShown() {
  const CharacterInfoEx* info = CharacterInfoEx::Find();
  // The null test comes first, so a missing component reads as "not shown".
  return info && info->isDirectBuyShown;
}
