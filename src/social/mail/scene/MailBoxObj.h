#pragma once
// The mailbox scene's widgets on "MailBoxObj", in the order the scene file names them. The
// write form's references (recipient, title, text, picker, attachment chooser and requested gold)
// serve the note form; this screen reads the note detail, the three badges and its own
// no-inventory popup.
#include <string>
#include <string_view>

#include "platform/GameObject.h"

class MailBoxObj : public engine::Component {
 public:
  static constexpr const char* kObjectName = "MailBoxObj";
  using Ref = engine::Weak<engine::GameObject>;

  Ref SendUserNick;
  Ref MailTitle;
  Ref MailContents;
  Ref FriendListPopup;
  Ref RecvMailInfo;
  Ref SendMailInfo;
  Ref ItemList;
  Ref SelectIcon;
  Ref SelectItemName;
  Ref SelectItemReqGold;
  Ref UnReadCount;
  Ref m_MailNoInvenPopup;
  Ref GiftCount;
  Ref NoteCount;

  /// The component on the shown "MailBoxObj", or null when the mailbox is not open.
  static MailBoxObj* Find();

  /// Opens the no-inventory popup for inventory category `ctg` ("0" to "3") and remembers the
  /// category for the popup's slot purchase; a price of "-1" or "max" keeps the price and icon
  /// shown before.
  void ShowNoInvenPopup(const std::string& ctg, const std::string& nextPrice,
                        const std::string& nextCurrency);
  /// Hides the gift and note badges (each list answer shows only its own).
  void HideTabBadges();
  /// Shows or hides the loading panel "UI Root (2D)/Camera/Panel_Load"; nothing on a screen
  /// without it (the mailbox was left).
  static void SetLoadPanel(bool shown);
  /// Shows or hides the empty-mailbox picture under "UI Root (2D)".
  static void SetNoMailPicture(bool shown);
  /// Shows `badge` with `count` in its "Label".
  static void ShowCount(const Ref& badge, std::string_view what, int count);
};
