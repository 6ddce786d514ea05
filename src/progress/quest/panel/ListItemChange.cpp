/*
 * Turns a stage name picked in the drop-down into its world and stage numbers and passes them to
 * MoveToStageSelect.
 */
#include "progress/quest/panel/ListItemChange.h"

#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UIControls.h"
#include "progress/quest/QuestInfos.h"
#include "progress/quest/panel/MoveToStageSelect.h"

ListItemChange::ListItemChange() {
  RegisterMessage("OnSelectionChange", [this](const engine::Value&) {
    if (engine::UIPopupList* list = engine::UIPopupList::current()) OnSelectionChange(list->value());
  });
}

void ListItemChange::OnSelectionChange(const std::string& item) {
  for (const QuestInfo& q : QuestInfos::Questlist) {
    // A stage can have several rows; the first with this name is enough. A name without a row does
    // nothing.
    if (!q.stagename || *q.stagename != item) continue;
    const int world = engine::TryParseInt32(q.world ? *q.world : "").value_or(0);
    const int stage = engine::TryParseInt32(q.stage ? *q.stage : "").value_or(0);
    MoveToStageSelect::ShowStage(world, stage, true);
    return;
  }
}
