#pragma once
// The "Play" and "Skip" buttons of the chapter intro popups ("Tutorial/Camera/Anchor/popup_skip",
// "popup_skip2", "popup_skip3"): play the chapter from its stage select, or skip it.
#include "core/ui/ButtonManager.h"

class ClickTutorialSkipAndContinue : public ButtonManager {
 public:
  void OnClick() override;
};
