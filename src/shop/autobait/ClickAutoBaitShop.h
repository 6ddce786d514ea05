#pragma once
// The fishing scene's button that opens the auto-bait shop: asks for the bait on sale for the
// current map.
#include "core/ui/ButtonManager.h"

class ClickAutoBaitShop : public ButtonManager {
 public:
  void OnClick() override;
};
