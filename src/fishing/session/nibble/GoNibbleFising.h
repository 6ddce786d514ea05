#pragma once
// The "go" of the nibble question: casts for the waiting nibble (casting type 3), whose answer
// brings the fishing scene in with the fish already on the line.
#include "core/ui/ButtonManager.h"

class GoNibbleFising : public ButtonManager {
 public:
  static constexpr int kNibbleCasting = 3;
  void OnClick() override;
};
