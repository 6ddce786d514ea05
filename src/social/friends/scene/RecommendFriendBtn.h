#pragma once
// Empties the friend grid ("FriendUIGrid"); it asks for nothing.
#include "core/ui/ButtonManager.h"

class RecommendFriendBtn : public ButtonManager {
 public:
  void OnClick() override;
};
