#pragma once
// What the lower layers may ask of friends, mail and rankings (subsystem 12).
// Installed in Subsystems by that subsystem; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"

namespace engine {
class GameObject;
}

class ISocial {
 public:
  static constexpr const char* kName = "ISocial";
  static constexpr int kSubsystem = 12;
  virtual ~ISocial() = default;

  /// On the profile screen's friend data on `friendInfoManager`: the friendship becomes "F"
  /// (friends) and the buttons are redrawn with no gift date, so the gift button shows. Nothing
  /// when unavailable.
  virtual void ResetFriendship(engine::GameObject& friendInfoManager) {
    Subsystems::Skipped(this, "ISocial.ResetFriendship", friendInfoManager);
  }
  /// Asks for the note mail. Nothing when unavailable.
  virtual void SendMailNoteList() { Subsystems::Skipped(this, "ISocial.SendMailNoteList"); }
  /// Asks for the gift mail. Nothing when unavailable.
  virtual void SendMailGiftList() { Subsystems::Skipped(this, "ISocial.SendMailGiftList"); }

  /// Fills and shows the mailbox's own no-inventory popup. Nothing when unavailable.
  virtual void SetMailNoInvenPopup(const std::string& ctg, const std::string& nextPrice,
                                   const std::string& nextCurrency) {
    Subsystems::Skipped(this, "ISocial.SetMailNoInvenPopup", ctg, nextPrice, nextCurrency);
  }
  /// Asks for a gift mail's attachment ("mail_gift_earn"). Nothing when unavailable.
  virtual void SendMailItemGet(const std::string& seq) {
    Subsystems::Skipped(this, "ISocial.SendMailItemGet", seq);
  }
  /// Sends the messenger-platform friend list ("friend_kakao"). Nothing when unavailable.
  virtual void SendKakaoFriend(const std::string& friendList) {
    Subsystems::Skipped(this, "ISocial.SendKakaoFriend", friendList);
  }

  /// The issue seq of the hair the player viewed on the profile screen wears; "" when none, and
  /// when unavailable.
  virtual std::string ViewedHairSeq() {
    Subsystems::Skipped(this, "ISocial.ViewedHairSeq");
    return {};
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static ISocial& StandIn() { return Subsystems::StandIn<ISocial>(); }
};
