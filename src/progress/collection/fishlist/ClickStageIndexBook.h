#pragma once
// A collection button of the stage-select screen, named after its collection id: asks for that
// collection's fish with its counts for the screen's collection popup.
#include "core/ui/ButtonManager.h"

class ClickStageIndexBook : public ButtonManager {
 public:
  void OnClick() override;
};
