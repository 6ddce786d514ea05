#pragma once
// The release scene's done button: back to casting, or in the tutorial to the main menu. Its
// showing marks the stage as in the release scene.
#include "core/ui/ButtonManager.h"

class ClickReleaseDone : public ButtonManager {
 public:
  void OnEnable() override;
  void OnClick() override;
};
