#pragma once
// The gift button of a friend row ("Button_GiftOn") or of the profile, with its greyed twin. A
// click greys it at once and sends the day's gift; only the next list or profile answer turns it
// back on. The two messenger callbacks take the result of a gift picture message.
#include <string>

#include "core/ui/ButtonManager.h"

class GiftBtn : public ButtonManager {
 public:
  std::string m_AccountID;       ///< the friend's character id: the gift's target
  std::string m_KakaoAccountID;  ///< the friend's messenger account; set only on the messenger tab
  bool m_MessageBlock = false;   ///< the friend blocks messenger messages; not read by the gift
  std::string m_CharID;          ///< set only on the messenger tab; not read by the gift
  engine::Weak<engine::GameObject> m_GiftOn;
  engine::Weak<engine::GameObject> m_GiftOff;

  /// Puts a gift button for `targetID` on `on`, with `off` as its greyed twin (either may be
  /// null: a missing twin is skipped); the friend rows and the profile share it.
  static GiftBtn* Attach(engine::GameObject& on, engine::GameObject* off, const std::string& targetID);

  void OnClick() override;
  /// The messenger sent the gift picture: greys the button and sends the gift.
  void SendGiftImageMessageComplete();
  /// The messenger could not send it: logged only.
  void SendGiftImageMessageError(const std::string& status, const std::string& message);

 private:
  void GreyAndSend();
};
