#pragma once
// The three skill buttons of the skill view ("Jerk", "Lratk", "pumping", told apart by their
// object names): asks for the price of that skill's next enchant.
#include "core/ui/ButtonManager.h"

class ClickSkillPenal : public ButtonManager {
 public:
  void OnClick() override;
};
