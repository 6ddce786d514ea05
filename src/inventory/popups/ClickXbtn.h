#pragma once
// The close button of the equipment popup "PanelpopupEq", on whichever screen shows it.
#include "core/ui/ButtonManager.h"

class ClickXbtn : public ButtonManager {
 public:
  void OnClick() override;
};
