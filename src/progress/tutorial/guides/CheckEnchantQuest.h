#pragma once
// The enchant buttons of the item and skill enchant screens: report the enchant quest and move
// the enchant tutorials on.
#include "core/ui/ButtonManager.h"

class CheckEnchantQuest : public ButtonManager {
 public:
  void OnClick() override;
};
