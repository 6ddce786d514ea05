#pragma once
// The main menu's quest button: asks for the quest progress and the stage counts; once both have
// answered in the main menu, the panel opens on the world list.
#include "core/ui/ButtonManager.h"

class QuestBtn : public ButtonManager {
 public:
  void OnClick() override;
  void Update() override;
  /// Shows the panel on the main tab's world list.
  static void SetQuestMenu();
};
