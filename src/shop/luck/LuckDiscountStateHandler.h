#pragma once
// A control that allows or forbids showing the last prize again.
#include "platform/GameObject.h"

class LuckDiscountStateHandler : public engine::Component {
 public:
  bool state = false;
  static bool ableOpenPopUp;

  void OnClick() override;
};
