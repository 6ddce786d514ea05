#pragma once
// The fish information popup's move button: lists every other tank in the move popup.
#include "core/ui/ButtonManager.h"

class ClickMoveAquarium : public ButtonManager {
 public:
  void OnClick() override;
};
