#pragma once
// The take-item button of a treasure catch: opens the chest; the answer shows what it held.
#include "core/ui/ButtonManager.h"

class TreasureOK : public ButtonManager {
 public:
  void OnClick() override;
};
