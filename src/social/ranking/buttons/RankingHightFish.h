#pragma once
// The size rankings: asks for the boss fish to choose from.
#include "core/ui/ButtonManager.h"

class RankingHightFish : public ButtonManager {
 public:
  void OnClick() override;
};
