#pragma once
// The keep button of the catch result: sends the catch to the aquarium, or, at the tutorial's
// third step, turns it into costume growth for the release scene.
#include "core/ui/ButtonManager.h"

class ResultInvoke : public ButtonManager {
 public:
  enum class Trigger { OnClickedIngameBtn = 0, OnClickedAquariumBtn = 1 };
  /// Set in the scene; only the aquarium trigger keeps the catch.
  Trigger trigger = Trigger::OnClickedIngameBtn;

  void OnClick() override;
};
