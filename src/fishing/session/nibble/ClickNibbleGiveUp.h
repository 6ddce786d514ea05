#pragma once
// The "give up" of the nibble question: the waiting nibble is let go on the server.
#include "core/ui/ButtonManager.h"

class ClickNibbleGiveUp : public ButtonManager {
 public:
  void OnClick() override;
};
