#pragma once
// Closes the repair-done panel.
#include "core/ui/ButtonManager.h"

class CMyInfoRepairExit : public ButtonManager {
 public:
  void OnClick() override;
};
