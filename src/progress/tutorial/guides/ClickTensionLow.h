#pragma once
// The "tension_low" alarm of a tutorial fight: closes it and redraws the tension it showed.
#include "core/ui/ButtonManager.h"

class ClickTensionLow : public ButtonManager {
 public:
  void OnClick() override;
};
