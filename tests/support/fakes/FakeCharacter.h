/*
 * Serves four character interfaces from one object, so code that reaches it through different
 * interfaces sees the same state. Requests and display operations are handed to function fields,
 * while the basic info and the direct-buy flag are plain values the test writes beforehand. Two
 * other calls leave a trace to check afterwards: a counter and the last set of main-scene facts.
 */
#pragma once
// The test fake of ICharacterRequests, IKitRequests, ICharacterFacts, ICharacterModel.
#include <functional>
#include <string>
#include <vector>

#include "core/interfaces/ICharacterFacts.h"
#include "core/interfaces/ICharacterModel.h"
#include "core/interfaces/ICharacterRequests.h"
#include "core/interfaces/IKitRequests.h"
#include "support/fakes/InstallFake.h"

namespace testenv {

struct FakeCharacter final : ICharacterRequests, IKitRequests, ICharacterFacts, ICharacterModel {
  using Interfaces = Fills<ICharacterRequests, IKitRequests, ICharacterFacts, ICharacterModel>;
  std::function<void(eScene)> sendMainInfo;
  std::function<void(eScene, const std::string&)> sendInventoryInfo;
  std::function<void()> initRevisionPenal;
  std::function<void(eScene)> sendMyEquipInfo;
  std::function<void()> sendStatInfo;
  std::function<void(const std::string&, const std::string&, const std::string&)> sendMyItemInfo;
  std::function<void(const std::string&)> sendMyItemSupplyInfo;
  std::function<void(const std::string&)> sendCouponList;
  std::function<void(const std::string&, eScene, const std::string&)> sendMyItemDetailInfo;
  // Gets the body part asked for, so one function can give a different id for each part.
  std::function<std::string(BodyPart)> wornPartId;
  std::function<void()> clearRecvItemList;
  void SendMainInfo(eScene scene) override { CallIfSet(sendMainInfo, scene); }
  void SendInventoryInfo(eScene scene, const std::string& ctg) override {
    CallIfSet(sendInventoryInfo, scene, ctg);
  }
  void InitRevisionPenal() override { CallIfSet(initRevisionPenal); }
  std::function<void(const std::string&)> sendPurchaseInventorySlot;
  void SendPurchaseInventorySlot(const std::string& ctg) override {
    CallIfSet(sendPurchaseInventorySlot, ctg);
  }
  std::function<void()> setParts;
  void SetParts() override { CallIfSet(setParts); }
  void SendMyEquipInfo(eScene scene) override { CallIfSet(sendMyEquipInfo, scene); }
  void SendStatInfo() override { CallIfSet(sendStatInfo); }
  void SendMyItemInfo(const std::string& itemCategory, const std::string& bEquip,
                      const std::string& hairAcc) override {
    // All three arguments are strings, so their order is not checked by the compiler: category,
    // then bEquip, then hairAcc, the same as in the field's signature.
    CallIfSet(sendMyItemInfo, itemCategory, bEquip, hairAcc);
  }
  void SendMyItemSupplyInfo(const std::string& bEquip) override { CallIfSet(sendMyItemSupplyInfo, bEquip); }
  void SendCouponList(const std::string& couponName) override { CallIfSet(sendCouponList, couponName); }
  void SendMyItemDetailInfo(const std::string& issueSeq, eScene scene, const std::string& slot) override {
    // The scene sits between the two strings, and a function assigned to the field must take them
    // in that order.
    CallIfSet(sendMyItemDetailInfo, issueSeq, scene, slot);
  }
  std::string WornPartId(BodyPart part) override { return CallIfSet(wornPartId, part); }
  void ClearRecvItemList() override { CallIfSet(clearRecvItemList); }
  CharacterBasicInfo basicInfo;
  // Returns a copy, so a test changes the answer by writing to basicInfo and not to an object
  // returned earlier.
  CharacterBasicInfo BasicInfo() override { return basicInfo; }
  int newMyCharacterCalls = 0;
  void NewMyCharacter() override { ++newMyCharacterCalls; }
  /// The last main-scene facts kept: unread mail, friend requests, current quest.
  std::vector<std::string> mainSceneFacts;
  void SetMainSceneFacts(const std::string& unreadMail, const std::string& resFriend,
                         const std::string& currQuest) override {
    // Replaces the whole list and does not append. After a call with "3", "0" and "12", index 0 is
    // "3", index 1 is "0" and index 2 is "12"; before the first call the list is empty.
    mainSceneFacts = {unreadMail, resFriend, currQuest};
  }
  bool directBuyShown = false;
  // No operation of this fake changes the flag; it stays false until the test sets it.
  bool IsDirectBuyShown() override { return directBuyShown; }
};

}  // namespace testenv
