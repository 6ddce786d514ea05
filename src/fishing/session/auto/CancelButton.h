#pragma once
// The cancel button of the in-game auto-bait shop: the shop is no longer in use.
#include "core/ui/ButtonManager.h"

class CancelButton : public ButtonManager {
 public:
  void OnClick() override;
};
