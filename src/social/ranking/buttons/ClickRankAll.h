#pragma once
// The record ranking on show, all time.
#include "core/ui/ButtonManager.h"

class ClickRankAll : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> m_UIGrid;
  void OnClick() override;
};
