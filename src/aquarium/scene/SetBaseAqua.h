#pragma once
// A tank row's set-as-representative button (the row is its parent, named by the tank's seq).
#include "core/ui/ButtonManager.h"

class SetBaseAqua : public ButtonManager {
 public:
  void OnClick() override;
};
