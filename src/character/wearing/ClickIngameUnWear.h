#pragma once
// The take-off button of the fishing-scene item popup: takes off the accessory, or the chosen
// supply (then the ground-bait panel is cleared when the answer arrives).
#include "core/ui/ButtonManager.h"

class ClickIngameUnWear : public ButtonManager {
 public:
  void OnClick() override;
};
