#pragma once
// Opens the repair of the item on show, or says it needs none.
#include "core/ui/ButtonManager.h"

class CRefairMenuActive : public ButtonManager {
 public:
  void OnClick() override;
};
