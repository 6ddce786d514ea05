#pragma once
// The first sale confirmation's button: opens the second with the same price.
#include "core/ui/ButtonManager.h"

class ReallySellAquariumPopup : public ButtonManager {
 public:
  void OnClick() override;
};
