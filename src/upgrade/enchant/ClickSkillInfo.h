#pragma once
// The button that opens the my-info skill view: asks for the skill levels, then for the price of
// the jerk, the skill selected first.
#include "core/ui/ButtonManager.h"

class ClickSkillInfo : public ButtonManager {
 public:
  void OnClick() override;
};
