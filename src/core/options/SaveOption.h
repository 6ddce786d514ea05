#pragma once
// The options' confirm button: stores the two mute flags and the vibration flag as the
// integer option keys (the store is written later, not forced to disk here).
#include "core/ui/ButtonManager.h"

class SaveOption : public ButtonManager {
 public:
  void OnClick() override;
};
