#pragma once
// Closes the repair-failed panel.
#include "core/ui/ButtonManager.h"

class CRefairFailExit : public ButtonManager {
 public:
  void OnClick() override;
};
