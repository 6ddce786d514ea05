#pragma once
// Hides the landing guide of the third chapter.
#include "core/ui/ButtonManager.h"

class TabTest : public ButtonManager {
 public:
  void OnClick() override;
};
