/*
 * Stands in for the social subsystem in tests: the struct answers the ISocial calls by passing
 * them to a std::function the test assigned, by returning a preset value or by recording the
 * argument. InstallFake reads `Interfaces` to fill the subsystem slot and then calls
 * RegisterScreens, so the mailbox screen comes with the fake. A hook left unset makes its call do
 * nothing, because CallIfSet then returns the default of the result type.
 */
#pragma once
// The test fake of ISocial.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/interfaces/ISocial.h"
#include "core/state/SharedObject2.h"
#include "social/mail/MailBoxAskingScreen.h"
#include "support/fakes/InstallFake.h"

namespace testenv {

struct FakeSocial final : ISocial {
  using Interfaces = Fills<ISocial>;
  /// The mailbox's own screen, passing on to this fake.
  void RegisterScreens() {
    AskingScreens::Register({eScene::SCENE_MAIL_BOX}, std::make_shared<MailBoxAskingScreen>());
  }
  std::function<void(engine::GameObject&)> resetFriendship;
  void ResetFriendship(engine::GameObject& friendInfoManager) override {
    // Passed on by reference, so the hook works on the caller's own object and may change it.
    CallIfSet(resetFriendship, friendInfoManager);
  }
  std::function<void()> sendMailNoteList;
  std::function<void()> sendMailGiftList;
  void SendMailNoteList() override { CallIfSet(sendMailNoteList); }
  void SendMailGiftList() override { CallIfSet(sendMailGiftList); }
  std::function<void(const std::string&, const std::string&, const std::string&)> setMailNoInvenPopup;
  std::function<void(const std::string&)> sendMailItemGet;
  void SetMailNoInvenPopup(const std::string& ctg, const std::string& nextPrice,
                           const std::string& nextCurrency) override {
    CallIfSet(setMailNoInvenPopup, ctg, nextPrice, nextCurrency);
  }
  void SendMailItemGet(const std::string& seq) override { CallIfSet(sendMailItemGet, seq); }
  std::vector<std::string> kakaoFriendLists;  ///< each "friend_kakao" list sent, in order
  void SendKakaoFriend(const std::string& friendList) override { kakaoFriendLists.push_back(friendList); }
  std::string viewedHairSeq;
  std::string ViewedHairSeq() override { return viewedHairSeq; }
};

}  // namespace testenv
