#pragma once
// Restarts the failed-landing screen's auto countdown at 5.
#include "core/ui/ButtonManager.h"

class RetryCancel : public ButtonManager {
 public:
  void OnClick() override;
};
