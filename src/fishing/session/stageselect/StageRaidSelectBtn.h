#pragma once
// On a stage item's raid button: the item shows its raid fish.
#include "core/ui/ButtonManager.h"

class StageRaidSelectBtn : public ButtonManager {
 public:
  void OnClick() override;
};
