#pragma once
// The button that opens the chosen collection's fish list: asks for its fish. Nothing while no
// collection is chosen.
#include "core/ui/ButtonManager.h"

class SendIndexBookFishs : public ButtonManager {
 public:
  void OnClick() override;
};
