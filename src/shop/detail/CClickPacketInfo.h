#pragma once
// Empties the list over the package popup and asks for the product's content again.
#include "core/ui/ButtonManager.h"

class CClickPacketInfo : public ButtonManager {
 public:
  void OnClick() override;
};
