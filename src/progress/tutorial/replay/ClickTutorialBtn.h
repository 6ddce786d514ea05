#pragma once
// The main menu's tutorial button: asks for the replay list ("tutorial_list").
#include "core/ui/ButtonManager.h"

class ClickTutorialBtn : public ButtonManager {
 public:
  void OnClick() override;
};
