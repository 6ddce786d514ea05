#pragma once
// The "no" of the cash-purchase prompt: a paid retry pressed while auto fishing waited is dropped.
#include "platform/GameObject.h"

class AskCashBuyNo : public engine::Component {
 public:
  void OnClick() override;
};
