#pragma once
// On the world map's right arrow: shows the second zone.
#include "core/ui/ButtonManager.h"

class ClickZoneBtnRightSelect : public ButtonManager {
 public:
  void OnClick() override;
};
