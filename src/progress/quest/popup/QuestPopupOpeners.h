#pragma once
// The quest panel's rows that open the quest popup: a stage-list row and a daily row.
#include "core/ui/ButtonManager.h"

class SelectQuestPopup : public ButtonManager {
 public:
  void OnClick() override;
};

/// Knows its daily quest by its object's name: "Button_DailyQuest1", "…3" and "…5" are the first
/// three daily quests in progress.
class DailyQuestPopup : public ButtonManager {
 public:
  void OnClick() override;
};
