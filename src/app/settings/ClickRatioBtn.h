#pragma once
// The option panel's screen-ratio buttons: "Btn_5:3" goes back to the phone's own resolution,
// any other name to 800 by 480; either reloads the main menu.
#include "core/ui/ButtonManager.h"

class ClickRatioBtn : public ButtonManager {
 public:
  void OnClick() override;
};
