#pragma once
// The record ranking by rarity points, this week.
#include "core/ui/ButtonManager.h"

class RankingRarity : public ButtonManager {
 public:
  void OnClick() override;
};
