#pragma once
// Leaves the package shop: no package buy is open or in flight any more.
#include "core/ui/ButtonManager.h"

class ClickPackageItemExit : public ButtonManager {
 public:
  void OnClick() override;
};
