#pragma once
// The options' confirm button: stores the two mute flags and the vibration flag as the
// integer option keys and writes the store at once.
#include "core/ui/ButtonManager.h"

class SaveOption : public ButtonManager {
 public:
  void OnClick() override;
};
