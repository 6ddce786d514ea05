#pragma once
// The option screen's withdrawal button: asks for confirmation, in the guest's own popup for a
// guest account.
#include "core/ui/ButtonManager.h"

class ClickUnregist : public ButtonManager {
 public:
  void OnClick() override;
};
