#pragma once
// The button of the tutorial reward popup ("Tutorial/Camera/Anchor/popup_complete"): leads on
// from a finished tutorial to its next text or closes the box. The popup itself is closed by the
// scene's own wiring of the button.
#include "core/ui/ButtonManager.h"

class ClickTutorialCom : public ButtonManager {
 public:
  void OnClick() override;
};
