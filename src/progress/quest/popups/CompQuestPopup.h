#pragma once
// The completion popup "Popup_Quest", run from the persistent scene manager's frame: the quests
// the server has just reported succeeded are shown one at a time, in queue order, each until
// its reward is claimed or the popup is closed. While a landed fish's result is pending the
// popup is filled but stays hidden; the catch result shows it later.
#include <string>

#include "core/records/CompQuestInfo.h"

class CompQuestPopup {
 public:
  /// Per frame: hands the first queued record to the popup while none is open. A record whose
  /// quest the table lacks is dropped with a log line, so the next one can show.
  static void CheckCompQuest();
  /// Fills the popup for a main quest record and shows it unless a fish's result is pending.
  /// False, with nothing changed, when the table has no row for the record.
  static bool MainQ(const CompQuestInfo& questinfo);
  /// The daily form on "Popup_SubQuest". No flow calls it: the server queues no daily record.
  static void SubQ(const CompQuestInfo& questinfo);
  /// The accept form of the popup for a quest by its key. No flow calls it.
  static void ShowQuestAcceptPopup(const std::string& worldNum, const std::string& stageNum,
                                   const std::string& questNum);
};
