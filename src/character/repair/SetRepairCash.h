#pragma once
// The fishing-scene button that shows what repairing the item on show costs.
#include "core/ui/ButtonManager.h"

class SetRepairCash : public ButtonManager {
 public:
  void OnClick() override;
};
