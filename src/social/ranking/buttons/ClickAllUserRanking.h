#pragma once
// The all-players tab: the "month" term.
#include "core/ui/ButtonManager.h"

class ClickAllUserRanking : public ButtonManager {
 public:
  void OnClick() override;
};
