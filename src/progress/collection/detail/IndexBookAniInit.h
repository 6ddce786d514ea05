#pragma once
// A control of the information popup (its exit button): takes the model out, so that the next
// tap brings it in again.
#include "core/ui/ButtonManager.h"

class IndexBookAniInit : public ButtonManager {
 public:
  void OnClick() override;
};
