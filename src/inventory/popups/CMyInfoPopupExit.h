#pragma once
// Closes the sale popups, and after a sale the detail popup the item was sold from.
#include "core/ui/ButtonManager.h"

class CMyInfoPopupExit : public ButtonManager {
 public:
  void OnClick() override;
};
