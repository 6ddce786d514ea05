#pragma once
// The record ranking on show, this week.
#include "core/ui/ButtonManager.h"

class ClickRankWeek : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> m_UIGrid;
  void OnClick() override;
};
