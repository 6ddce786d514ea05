/*
 * Reports progress for the matching quests in the list, going on past an entry whose id cannot be
 * parsed.
 */
#include "fishing/fight/skills/SideSkillQuests.h"

#include "core/interfaces/IQuests.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

namespace sideskillquest {

void Report(IQuests& quests) {
  for (const EnableQuestInfo& quest : quests.EnableQuestlist()) {
    if (quest.comp_type != "2") continue;
    const auto id = engine::TryParseInt32(quest.quest_id);
    if (!id) {
      engine::Log::Warning("skills: quest id \"" + quest.quest_id +
                           "\" is no number; its progress is not sent");
      continue;
    }
    // The target joins region and stage: region "2" and stage "5" are sent as "2_5".
    quests.SendQuestExec(eScene::SCENE_QUEST_INFO, *id, quest.region_id + "_" + quest.stage_id);
  }
}

}  // namespace sideskillquest
