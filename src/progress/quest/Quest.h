#pragma once
// The quest panel "PanelQuest" of the main menu and the fishing scene.
#include "platform/GameObject.h"

class Quest : public engine::Component {
 public:
  /// Redraws the panel's daily rows from the daily quests in progress.
  void SetDailyQuest();
};
