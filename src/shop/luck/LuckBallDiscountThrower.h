#pragma once
// A control that shows the last prize again, while that is allowed.
#include "platform/GameObject.h"

class LuckBallDiscountThrower : public engine::Component {
 public:
  void OnClick() override;
};
