#pragma once
// The close button of the stat help popup: removes the popup that holds it.
#include "core/ui/ButtonManager.h"

class StatHelpClose : public ButtonManager {
 public:
  void OnClick() override;
};
