#pragma once
// The quest popup's claim and skip: "quest_complete" for the quest shown, main or daily as the
// panel's last tab says.
#include "core/ui/ButtonManager.h"

/// The reward button: claims the reward of the quest shown.
class SendReword : public ButtonManager {
 public:
  void OnClick() override;
};

/// The skip button: opens the panel's skip confirmation.
class PopupQuestSkip : public ButtonManager {
 public:
  void OnClick() override;
};

/// The confirmation's accept button: finishes the quest shown at once, for cash.
class SendQuestSkip : public ButtonManager {
 public:
  void OnClick() override;
};

/// The claim of a daily quest's completion: the quest lists again, then the daily reward.
class SubQuestExit : public ButtonManager {
 public:
  void OnClick() override;
};
