#pragma once
// The confirm button of the withdrawal popup.
#include "core/ui/ButtonManager.h"

class Unregist : public ButtonManager {
 public:
  void OnClick() override;
};
