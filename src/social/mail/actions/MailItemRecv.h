#pragma once
// The take button: takes the gift of the take last started (SharedObject2::RecvMailSeq) again.
#include "core/ui/ButtonManager.h"

class MailItemRecv : public ButtonManager {
 public:
  void OnClick() override;
};
