#pragma once
// The write form's reset button: the recipient, title and attachment hints back to their texts
// and no attachment icon shown. The text input keeps what was typed.
#include "core/ui/ButtonManager.h"

class ResetSendMailInfo : public ButtonManager {
 public:
  void OnClick() override;
};
