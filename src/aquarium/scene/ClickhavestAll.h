#pragma once
// The harvest-all button: takes the gold of every tank, and shows the tank view's panels again.
#include "core/ui/ButtonManager.h"

class ClickhavestAll : public ButtonManager {
 public:
  /// The "aquarium_seq" that asks for every tank.
  static constexpr const char* kEveryTank = "0";

  void OnClick() override;
};
