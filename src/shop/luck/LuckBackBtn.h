#pragma once
// The close button of the item-info popup: on the lucky machine it also asks for the coupons again.
#include "core/ui/ButtonManager.h"

class LuckBackBtn : public ButtonManager {
 public:
  void OnClick() override;
};
