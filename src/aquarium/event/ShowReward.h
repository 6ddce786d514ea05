#pragma once
// The point-reward button: tells the server the new reward was seen and clears its dot.
#include "core/ui/ButtonManager.h"

class ShowReward : public ButtonManager {
 public:
  void OnClick() override;
};
