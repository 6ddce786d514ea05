#include "progress/quest/QuestExec.h"

#include <optional>

#include "core/interfaces/IQuests.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

namespace {

std::optional<int> Number(const std::string& text, const char* what) {
  const std::optional<int> n = engine::TryParseInt32(text);
  if (!n)
    engine::Log::Warning("quest report: " + std::string(what) + " \"" + text +
                         "\" is not a number; not sent");
  return n;
}

}  // namespace

void QuestExec::Report(const std::string& quest_comptype, bool IsCondition, const std::string& quest_cond,
                       IQuests& quests) {
  for (const EnableQuestInfo& q : quests.EnableQuestlist()) {
    if (q.success == "Y" || q.comp_type != quest_comptype) continue;
    if (IsCondition) {
      const std::optional<QuestInfo> row = quests.GetMainQuestInfo(q.region_id, q.stage_id, q.quest_num);
      if (!row || row->comp_cond != quest_cond) continue;
    }
    if (const auto id = Number(q.quest_id, "main quest id"))
      quests.SendQuestExec(eScene::SCENE_QUEST_INFO, *id, q.region_id + "_" + q.stage_id);
  }
  for (const SubQuestInfo& q : quests.EnableSubQuestlist()) {
    if (q.success == "Y" || q.comp_type != quest_comptype) continue;
    if (IsCondition && q.comp_cond != quest_cond) continue;
    if (const auto seq = Number(q.quest_seq, "daily quest seq"))
      quests.SendSubQuestExec(*seq, q.region_stage);
  }
}
