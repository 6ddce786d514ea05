/*
 * Opens a stage's quest list, for a clicked world row and for ListItemChange's drop-down.
 * ShowStage records the choice, fills the panel from what is known and then asks the server for
 * the quests.
 */
#include "progress/quest/panel/MoveToStageSelect.h"

#include <string>

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "progress/quest/Quest.h"
#include "progress/quest/QuestComp.h"
#include "progress/quest/QuestPackets.h"

void MoveToStageSelect::OnClick() {
  if (_check_delayTime()) return;
  auto* comp = scenelookup::RequiredComponent<QuestComp>(*gameObject(), "QuestComp");
  // A row marked "N" ignores the click.
  if (!comp || comp->enable == "N") return;
  Quest* quest = Quest::Find();
  if (quest) {
    if (engine::GameObject* header = scenelookup::Required(quest->StageQuestName, "StageQuestName")) {
      scenelookup::SetLabel(*header, "Label_StageName", comp->stagenm);
      scenelookup::SetLabel(*header, "Label_Now", comp->now);
      scenelookup::SetLabel(*header, "Label_Max", comp->max);
    }
  }
  ShowStage(comp->WorldIdx, comp->StageIdx, false);
}

void MoveToStageSelect::ShowStage(int world, int stage, bool byName) {
  SharedObject2& so = *SharedObject2::GetInstance();
  so.curSelectWorldIdx = world;
  so.curSelectStageIdx = stage;
  // The panel is optional: without it the choice is still recorded and the request still sent.
  if (Quest* quest = Quest::Find()) {
    if (byName)
      quest->SetStageQuestList2(world, stage);
    else
      quest->SetStageQuestList(world, stage);
  }
  QuestPackets::SendStageQuestInfo(std::to_string(world), std::to_string(stage));
}
