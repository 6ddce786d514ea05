#pragma once
// Asks what repairing everything worn would cost; the answer opens the confirmation.
#include "core/ui/ButtonManager.h"

class ClickAllRepair : public ButtonManager {
 public:
  void OnClick() override;
};
