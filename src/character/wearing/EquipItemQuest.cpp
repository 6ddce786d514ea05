/*
 * Walks the enabled quests and reports those whose main-quest row asks for the item named in
 * prevEquipItemName. Its one effect besides logging is a request per match, and RecvItemEquipOK
 * uses the result to choose the screen it goes on for.
 */
#include "character/wearing/EquipItemQuest.h"

#include <optional>
#include <string>

#include "core/interfaces/IQuests.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/OptString.h"

using engine::Log;

namespace equipquest {

bool CheckEquipItemQuest() {
  IQuests& quests = Subsystems::Get<IQuests>();
  const std::string& worn = SharedObject2::GetInstance()->prevEquipItemName;
  bool reported = false;
  for (const EnableQuestInfo& q : quests.EnableQuestlist()) {
    if (q.comp_type != "3" && q.comp_type != "4") continue;
    const std::optional<QuestInfo> row = quests.GetMainQuestInfo(q.region_id, q.stage_id, q.quest_num);
    if (!row) {
      Log::Warning("equip-item quest " + q.quest_id + ": no main-quest row for " + q.region_id + "/" +
                   q.stage_id + "/" + q.quest_num + "; not checked");
      continue;
    }
    if (engine::TextOrEmpty(row->comp_cond).empty()) {
      // Would match whenever no item was shown yet.
      Log::Warning("equip-item quest " + q.quest_id + ": its main-quest row names no item; not checked");
      continue;
    }
    if (row->comp_cond != worn) continue;
    // Parsed only after the item matched, so an unreadable id is logged just for a quest that
    // would have been reported.
    const std::optional<int> id = engine::TryParseInt32(q.quest_id);
    if (!id) {
      Log::Warning("equip-item quest id \"" + q.quest_id + "\" is not a number; not reported");
      continue;
    }
    // The last argument joins region and stage: "2" and "5" give "2_5".
    quests.SendQuestExec(eScene::SCENE_QUEST_INFO, *id, q.region_id + "_" + q.stage_id);
    reported = true;
  }
  return reported;
}

}  // namespace equipquest
