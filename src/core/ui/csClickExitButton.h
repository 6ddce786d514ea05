#pragma once
// A close button that, after the debounce, sends "ClickExitButton" to its target (the direct-buy
// offer's and the attendance panel's close buttons).
#include "core/ui/ButtonManager.h"

class csClickExitButton : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> targetObject;

  void OnClick() override;
};
