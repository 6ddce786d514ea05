#pragma once
// The fishing scene's next-quest popup: when the quest buttons record a new current main quest,
// the quest panel's popup opens on it 0.7 seconds later, unless a guided tutorial's items are
// asked for instead or an auto-bite click is pending. While a completion popup is open or a
// claim waits for its answer, which closes the quest popups, the wait stands still. The same
// popup serves the quest buttons.
#include <string>

#include "core/records/QuestInfo.h"

class NextQuestPopup {
 public:
  static constexpr float kDelay = 0.7f;

  /// Per frame of the fishing scene: opens the popup of a newly recorded quest once it is due.
  /// One flag test while nothing is due.
  static void CheckNextQuest();
  /// Whether a completion popup is open or a main or daily claim ("quest_complete") waits for
  /// its answer.
  static bool ClaimOpen();
  /// Opens the popup on the main quest with this key, only for a quest of the stage being fished
  /// and never during a fight joined from the raid list.
  static void ShowNextQuestPopUp(const std::string& regionID, const std::string& stageID,
                                 const std::string& questNum);
  /// The last "mainquest" row with this key, or null (logged).
  static QuestInfo* FindRow(const std::string& world, const std::string& stage, const std::string& num);
  /// Shows the quest panel with its dimming and only the popup, filled with `info`.
  static void OpenQuestPopup(bool mainQ, const QuestInfo& info);
};
