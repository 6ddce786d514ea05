#pragma once
// The confirm button of a taken item: back to the ready state, or, for a raid catch, the result
// switches to the keep, sell and release buttons.
#include "core/ui/ButtonManager.h"

class ItemGetAfter : public ButtonManager {
 public:
  void OnClick() override;
};
