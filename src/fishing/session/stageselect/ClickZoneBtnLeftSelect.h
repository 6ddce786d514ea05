#pragma once
// On the world map's left arrow: shows the first zone.
#include "core/ui/ButtonManager.h"

class ClickZoneBtnLeftSelect : public ButtonManager {
 public:
  void OnClick() override;
};
