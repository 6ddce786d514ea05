#pragma once
// The return button: returns the mail of the take last started (SharedObject2::RecvMailSeq).
#include "core/ui/ButtonManager.h"

class MailReturn : public ButtonManager {
 public:
  void OnClick() override;
};
