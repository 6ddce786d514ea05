#pragma once
// Shows the player's friends again.
#include "core/ui/ButtonManager.h"

class FriendListBtn : public ButtonManager {
 public:
  void OnClick() override;
};
