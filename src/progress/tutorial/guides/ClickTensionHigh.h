#pragma once
// The "tension_high" alarm of a tutorial fight: closes it and redraws the tension it showed.
#include "core/ui/ButtonManager.h"

class ClickTensionHigh : public ButtonManager {
 public:
  void OnClick() override;
};
