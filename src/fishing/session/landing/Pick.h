#pragma once
// On the angler model: a tap on the idle character plays one of two gestures.
#include "core/ui/ButtonManager.h"

class Pick : public ButtonManager {
 public:
  enum class Trigger { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4 };
  /// Set in the scene; a tap is handled the same whatever it says.
  Trigger trigger = Trigger::OnClick;

  void OnClick() override;
};
