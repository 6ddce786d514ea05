#pragma once
// The note detail's reply button: addresses the form to the open note's writer and empties the
// text.
#include "core/ui/ButtonManager.h"

class MailBoxReMail : public ButtonManager {
 public:
  void OnClick() override;
};
