#pragma once
// Confirms the repair of everything worn.
#include "core/ui/ButtonManager.h"

class ClickAllRepairGo : public ButtonManager {
 public:
  void OnClick() override;
};
