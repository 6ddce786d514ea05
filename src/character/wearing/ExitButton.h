#pragma once
// The close button of the item detail popup on the my-info screen and in the fishing scene: hides
// the stat gaps and puts the worn look back after a preview.
#include "core/ui/ButtonManager.h"

class ExitButton : public ButtonManager {
 public:
  void OnClick() override;
};
