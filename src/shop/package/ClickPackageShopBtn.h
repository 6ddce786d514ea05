#pragma once
// The package shop's button: asks for the packages on offer.
#include "core/ui/ButtonManager.h"

class ClickPackageShopBtn : public ButtonManager {
 public:
  void OnClick() override;
};
