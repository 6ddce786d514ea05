#pragma once
// Closes the inventory-extension offer.
#include "core/ui/ButtonManager.h"

class CMyInfoInvePopupExit : public ButtonManager {
 public:
  void OnClick() override;
};
