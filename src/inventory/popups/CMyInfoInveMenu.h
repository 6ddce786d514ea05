#pragma once
// The grid's extension block: opens the inventory-extension offer.
#include "core/ui/ButtonManager.h"

class CMyInfoInveMenu : public ButtonManager {
 public:
  void OnClick() override;
};
