#pragma once
// Fills ISocial for subsystem 12: the mail operations pass on to the mailbox's requests and its
// screen, the messenger friend list to the friend requests; the profile's operations, whose
// screen is not built here, answer as the stand-in does.
#include <string>

#include "core/interfaces/ISocial.h"

class SocialServices final : public ISocial {
 public:
  void ResetFriendship(engine::GameObject& friendInfoManager) override;
  void SendMailNoteList() override;
  void SendMailGiftList() override;
  /// The mailbox's own no-inventory popup; nothing (a debug line) when the mailbox is not open.
  void SetMailNoInvenPopup(const std::string& ctg, const std::string& nextPrice,
                           const std::string& nextCurrency) override;
  void SendMailItemGet(const std::string& seq) override;
  void SendKakaoFriend(const std::string& friendList) override;
  std::string ViewedHairSeq() override;
};
