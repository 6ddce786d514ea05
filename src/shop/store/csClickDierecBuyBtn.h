#pragma once
// A buy button of the direct-buy offer: after the debounce it asks the offer to buy its side.
#include "core/ui/ButtonManager.h"

class csClickDierecBuyBtn : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> target;  ///< the offer's popup
  bool isLeft = true;

  void OnClick() override;
};
