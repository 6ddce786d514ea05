/*
 * Reports a game event to the server for each unfinished quest in progress whose completion type,
 * and on request condition, matches it. It reads the lists that the progress answer fills and
 * changes none of them itself; main quests go out by quest id, dailies by sequence number.
 */
#include "progress/quest/QuestExec.h"

#include <optional>
#include <vector>

#include "core/interfaces/IQuests.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "progress/quest/QuestInfos.h"

namespace {

std::optional<int> Number(const std::string& text, const char* what) {
  const std::optional<int> n = engine::TryParseInt32(text);
  // An unreadable number skips just that quest's report; the loops go on.
  if (!n)
    engine::Log::Warning("quest report: " + std::string(what) + " \"" + text +
                         "\" is not a number; not sent");
  return n;
}

}  // namespace

void QuestExec::Report(const std::string& quest_comptype, bool IsCondition, const std::string& quest_cond,
                       IQuests& quests) {
  // The lists are read in place, by position: a send only queues its request.
  const std::vector<EnableQuestInfo>& mains = QuestInfos::EnableQuestlist;
  for (std::size_t i = 0; i < mains.size(); ++i) {
    const EnableQuestInfo& q = mains[i];
    if (q.success == "Y" || q.comp_type != quest_comptype) continue;
    if (IsCondition) {
      // A main quest's condition is taken from the quest table, not from the list entry; without a
      // table row it is not reported.
      const QuestInfo* row = QuestInfos::GetMainQuestInfo(q.region_id, q.stage_id, q.quest_num);
      if (!row || row->comp_cond != quest_cond) continue;
    }
    if (const auto id = Number(q.quest_id, "main quest id"))
      quests.SendQuestExec(eScene::SCENE_QUEST_INFO, *id, q.region_id + "_" + q.stage_id);
  }
  const std::vector<SubQuestInfo>& dailies = QuestInfos::EnableSubQuestlist;
  for (std::size_t i = 0; i < dailies.size(); ++i) {
    const SubQuestInfo& q = dailies[i];
    if (q.success == "Y" || q.comp_type != quest_comptype) continue;
    // Dailies compare their own stored condition, where an empty one reads "NULL".
    if (IsCondition && q.comp_cond != quest_cond) continue;
    if (const auto seq = Number(q.quest_seq, "daily quest seq"))
      quests.SendSubQuestExec(*seq, q.region_stage);
  }
}
