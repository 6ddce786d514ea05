#pragma once
// Closes the product detail popup: the list comes back, the character wears its own kit again and
// the totals lose the product's stats.
#include "core/ui/ButtonManager.h"

class CPackageBuyExit : public ButtonManager {
 public:
  void OnClick() override;
};
