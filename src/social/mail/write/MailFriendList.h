#pragma once
// The write form's recipient button: asks for the friend list that fills the recipient picker.
#include "core/ui/ButtonManager.h"

class MailFriendList : public ButtonManager {
 public:
  void OnClick() override;
};
