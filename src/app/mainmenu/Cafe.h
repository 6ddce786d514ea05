#pragma once
// The forum button: opens the event page, as the event button does.
#include "core/ui/ButtonManager.h"

class Cafe : public ButtonManager {
 public:
  void OnClick() override;
};
