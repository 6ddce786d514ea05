#pragma once
// The close button of the item enchant popup; blocked while an enchant is under way.
#include "core/ui/ButtonManager.h"

class ClickItemEnchantXBtn : public ButtonManager {
 public:
  void OnClick() override;
};
