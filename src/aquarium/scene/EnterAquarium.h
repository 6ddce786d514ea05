#pragma once
// The button inside a tank row (its parent) that shows that tank: the highlight, the tank's fish
// list, the header and the harvest labels, and the tank view's panels.
#include "core/ui/ButtonManager.h"

class EnterAquarium : public ButtonManager {
 public:
  /// Where the tank list's window goes when a tank is shown (world x).
  static constexpr float kWindowX = 820;
  static constexpr const char* kWindow = "Camera/Anchor/popup/Anchor - Center/Window Root";

  void OnClick() override;
};
