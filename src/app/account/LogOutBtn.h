#pragma once
// The logout button: asks for confirmation in "Popup_Basic_2".
#include "core/ui/ButtonManager.h"

class LogOutBtn : public ButtonManager {
 public:
  void OnClick() override;
};
