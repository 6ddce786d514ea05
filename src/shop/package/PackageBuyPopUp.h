#pragma once
// The package shop's buy button: asks in "Popup_BuyAsk" whether to buy the selected package.
#include "core/ui/ButtonManager.h"

class PackageBuyPopUp : public ButtonManager {
 public:
  void OnClick() override;
};
