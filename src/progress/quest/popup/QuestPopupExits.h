#pragma once
// Leaving the quest popup: its close button, and the exit after a reward claim.
#include "core/ui/ButtonManager.h"
#include "platform/GameObject.h"

/// The close button: shows the panel's parts again, the list of the last tab with them.
class SelectPopupExit : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> back;
  engine::Weak<engine::GameObject> main;
  engine::Weak<engine::GameObject> daily;
  engine::Weak<engine::GameObject> panel;

  void OnClick() override;
};

/// After a reward claim: lifts the panel's dimming and, after a main quest's, arms the
/// next-quest popup.
class QuestCompExit : public ButtonManager {
 public:
  void OnClick() override;
};
