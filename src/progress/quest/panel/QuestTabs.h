#pragma once
// The panel's two tabs: the main tab and the daily tab. The tab looks switch through the scene's
// own toggles; these only record the tab and fill the daily rows.
#include "core/ui/ButtonManager.h"

class TapMainQuest : public ButtonManager {
 public:
  void OnClick() override;
};

class TapDailyQuest : public ButtonManager {
 public:
  void OnClick() override;
};
