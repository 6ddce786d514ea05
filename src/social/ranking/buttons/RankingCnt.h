#pragma once
// The record ranking by the number of fish caught, this week.
#include "core/ui/ButtonManager.h"

class RankingCnt : public ButtonManager {
 public:
  void OnClick() override;
};
