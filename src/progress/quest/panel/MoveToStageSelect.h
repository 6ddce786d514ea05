#pragma once
// A world row of the quest panel: opens that stage's quest list and asks the server for it.
#include "core/ui/ButtonManager.h"

class MoveToStageSelect : public ButtonManager {
 public:
  void OnClick() override;
  /// Points the stage list at (world, stage) of the chosen world and asks for its quests.
  static void ShowStage(int world, int stage, bool byName);
};
