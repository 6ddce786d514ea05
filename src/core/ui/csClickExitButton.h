#pragma once
// A close button that, after the debounce, sends "ClickExitButton" to its target: the popup that
// owns it decides how it closes (the direct-buy offer, the attendance board).
#include "core/ui/ButtonManager.h"

class csClickExitButton : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> targetObject;

  void OnClick() override;
};
