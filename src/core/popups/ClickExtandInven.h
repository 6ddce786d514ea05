#pragma once
// The extension button of the persistent no-inventory popup: buys the next slots of the category
// the popup was last filled for.
#include "core/ui/ButtonManager.h"

class ClickExtandInven : public ButtonManager {
 public:
  void OnClick() override;
};
