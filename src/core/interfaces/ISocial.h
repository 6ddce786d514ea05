#pragma once
// What the lower layers may ask of friends, mail and rankings (subsystem 12).
// Installed in Subsystems by that subsystem; changed only by it.
#include <string>

namespace engine {
class GameObject;
}

class ISocial {
 public:
  static constexpr const char* kName = "ISocial";
  static constexpr int kSubsystem = 12;
  virtual ~ISocial() = default;

  /// On the profile screen's friend data under `friendInfoManager`: back to "not a friend" and its
  /// button. Nothing when unavailable.
  virtual void ResetFriendship(engine::GameObject& friendInfoManager) = 0;
  /// Asks for the note mail. Nothing when unavailable.
  virtual void SendMailNoteList() = 0;
  /// Asks for the gift mail. Nothing when unavailable.
  virtual void SendMailGiftList() = 0;

  /// Fills and shows the mailbox's own no-inventory popup. Nothing when unavailable.
  virtual void SetMailNoInvenPopup(const std::string& ctg, const std::string& nextPrice,
                                   const std::string& nextCurrency) = 0;
  /// Asks for a gift mail's attachment ("mail_gift_earn"). Nothing when unavailable.
  virtual void SendMailItemGet(const std::string& seq) = 0;
  /// Sends the messenger-platform friend list ("friend_kakao"). Nothing when unavailable.
  virtual void SendKakaoFriend(const std::string& friendList) = 0;

  /// The issue seq of the hair the player viewed on the profile screen wears; "" when none, and
  /// when unavailable.
  virtual std::string ViewedHairSeq() = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static ISocial& StandIn();
};
