/*
 * Declares a single stateless object behind four interfaces, so a caller can hold it through the
 * role it needs and see only that role's methods. Each override hands its call to the character
 * code in the matching source file.
 */
#pragma once
// What the character and kit offer the lower layers: one object fills the four role interfaces
// (requests of the character and of the kit, the character's facts, its model).
#include "core/interfaces/ICharacterFacts.h"
#include "core/interfaces/ICharacterModel.h"
#include "core/interfaces/ICharacterRequests.h"
#include "core/interfaces/IKitRequests.h"

// Final, and without data members: an instance carries no character state of its own, and several
// instances would work on the same shared data.
class CharacterSubsystem final : public ICharacterRequests,
                                 public IKitRequests,
                                 public ICharacterFacts,
                                 public ICharacterModel {
 public:
  void SendMainInfo(eScene scene) override;
  void SendInventoryInfo(eScene scene, const std::string& ctg) override;
  void SendPurchaseInventorySlot(const std::string& ctg) override;
  void InitRevisionPenal() override;
  void SetParts() override;
  void SendMyEquipInfo(eScene scene) override;
  void SendStatInfo() override;
  void SendMyItemInfo(const std::string& itemCategory, const std::string& bEquip,
                      const std::string& hairAcc) override;
  void SendMyItemSupplyInfo(const std::string& bEquip) override;
  void SendCouponList(const std::string& couponName) override;
  void SendMyItemDetailInfo(const std::string& issueSeq, eScene scene,
                            const std::string& selectItemSlot) override;
  // Returns the id by value, so the caller's copy does not depend on later changes of the worn
  // parts.
  std::string WornPartId(BodyPart part) override;
  void ClearRecvItemList() override;
  // Returns a copy; changing it does not change the character. Before the component exists, the
  // copy holds default values.
  CharacterBasicInfo BasicInfo() override;
  void NewMyCharacter() override;
  // The three texts are written together, or not at all when the component is absent.
  void SetMainSceneFacts(const std::string& unreadMail, const std::string& resFriend,
                         const std::string& currQuest) override;
  bool IsDirectBuyShown() override;
};
