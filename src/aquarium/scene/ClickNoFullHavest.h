#pragma once
// The harvest panel's take button: takes the gold of the selected tank; the next tank list
// leaves the fish list as it is.
#include "core/ui/ButtonManager.h"

class ClickNoFullHavest : public ButtonManager {
 public:
  void OnClick() override;
};
