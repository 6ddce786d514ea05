#pragma once
// A row of the recipient picker ("Mail_friends", named by the friend's id): addresses the note
// to that friend and closes the picker.
#include "core/ui/ButtonManager.h"

class MailFriendSelect : public ButtonManager {
 public:
  void OnClick() override;
};
