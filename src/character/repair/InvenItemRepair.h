#pragma once
// The fishing-scene button that repairs the chosen item.
#include "core/ui/ButtonManager.h"

class InvenItemRepair : public ButtonManager {
 public:
  void OnClick() override;
};
