#pragma once
// The take button of the won-item popup on the lucky machine: releases the next prize ball of the
// draw, or after the last one starts the count again, and reports the prize to the quests.
#include "core/ui/ButtonManager.h"

class ClickLuckItemTakeBtn : public ButtonManager {
 public:
  int m_BallCnt = 1;  ///< prize balls released in this draw

  void OnClick() override;
};
