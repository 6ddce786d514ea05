#pragma once
// On a stage item's boss button: the item shows its boss fish.
#include "core/ui/ButtonManager.h"

class StageBossSelectBtn : public ButtonManager {
 public:
  void OnClick() override;
};
