#pragma once
// The second sale confirmation's button: sells the tank the sell button was pressed on.
#include "core/ui/ButtonManager.h"

class ReallySellAquarium : public ButtonManager {
 public:
  void OnClick() override;
};
