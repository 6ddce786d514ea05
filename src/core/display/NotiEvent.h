#pragma once
// Click handler of the event notice: only the debounce runs.
#include "core/ui/ButtonManager.h"

class NotiEvent : public ButtonManager {
 public:
  void OnClick() override { (void)_check_delayTime(); }

  int MARKET_ID = 5;
  int PLATFORM_ID = 2;
};
