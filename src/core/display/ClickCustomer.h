#pragma once
// Click handler: opens the support mail.
#include "core/ui/ButtonManager.h"

class ClickCustomer : public ButtonManager {
 public:
  void OnClick() override;
};
