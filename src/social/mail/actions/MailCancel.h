#pragma once
// The cancel button: cancels the mail of the take last started (SharedObject2::RecvMailSeq).
#include "core/ui/ButtonManager.h"

class MailCancel : public ButtonManager {
 public:
  void OnClick() override;
};
