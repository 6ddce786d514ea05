#pragma once
// On "Button_Reward", shown only while the chosen collection's reward can be claimed: asks for it.
#include "core/ui/ButtonManager.h"

class ClickRewardBtn : public ButtonManager {
 public:
  void OnClick() override;
};
