#pragma once
// Shows the second casting guide in the fishing scene while chapter 3 is the current tutorial.
#include "core/ui/ButtonManager.h"

class Active_guide_casting2 : public ButtonManager {
 public:
  void OnClick() override;
};
