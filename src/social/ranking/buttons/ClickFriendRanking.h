#pragma once
// The friends' tab: the "week" term.
#include "core/ui/ButtonManager.h"

class ClickFriendRanking : public ButtonManager {
 public:
  void OnClick() override;
};
