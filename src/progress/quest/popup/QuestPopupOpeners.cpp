/*
 * Opens the quest popup from a clicked row. Both handlers find the quest's QuestInfo, bring its
 * state up to date and pass it to Open, which needs the quest panel to be present.
 */
#include "progress/quest/popup/QuestPopupOpeners.h"

#include <string>

#include "core/sound/SoundScript.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/tables/DailyQuests.h"
#include "platform/Log.h"
#include "progress/quest/NextQuestPopup.h"
#include "progress/quest/Quest.h"
#include "progress/quest/QuestComp.h"
#include "progress/quest/QuestInfos.h"

using engine::Log;

namespace {

constexpr unsigned kOpenSound = 40;

void PlayOpenSound() {
  if (SoundScript* sound = SoundScript::Find()) sound->ManagedPlaySound(kOpenSound, false);
}

void Open(bool mainQ, const QuestInfo& info) {
  Quest* quest = Quest::Find();
  if (!quest) {
    Log::Warning("Quest popup: the quest panel is not shown");
    return;
  }
  // The popup is opened first and filled second.
  quest->SelectQuestPopup();
  quest->SetQuestInfo(mainQ, info);
}

}  // namespace

void SelectQuestPopup::OnClick() {
  if (_check_delayTime()) return;
  auto* comp = scenelookup::RequiredComponent<QuestComp>(*gameObject(), "QuestComp");
  // A row neither enabled nor cleared is locked: it opens nothing and makes no sound.
  if (!comp || (comp->enable == "N" && comp->clear == "N")) return;
  PlayOpenSound();
  QuestInfo* row = NextQuestPopup::FindRow(std::to_string(comp->WorldIdx), std::to_string(comp->StageIdx),
                                           std::to_string(comp->Questnum));
  if (!row) return;
  // The clicked entry's state goes into the row before the popup is filled from it.
  row->clear = comp->clear;
  Open(SharedObject2::GetInstance()->prevQuestList != "daily", *row);
}

void DailyQuestPopup::OnClick() {
  if (_check_delayTime()) return;
  PlayOpenSound();
  const std::string& name = gameObject()->name();
  // Starts one past the last row name. "Button_DailyQuest3" is the second name, so it gives index
  // 1 and needs at least two quests in the list.
  std::size_t at = std::size(Quest::kDailyRows);
  for (std::size_t k = 0; k < std::size(Quest::kDailyRows); ++k)
    if (name == Quest::kDailyRows[k]) at = k;
  const std::vector<SubQuestInfo>& subs = QuestInfos::EnableSubQuestlist;
  if (at >= subs.size()) {
    Log::Warning("Quest popup: no daily quest for the row " + name + "; the click is ignored");
    return;
  }
  const SubQuestInfo& e = subs[at];
  QuestInfo* t = DailyQuests::GetWritableQuestInfo(e.quest_id);
  if (!t) {
    Log::Warning("Quest popup: daily quest " + e.quest_id + " has no table row; the click is ignored");
    return;
  }
  // Stored for SendDaily, which parses it when the reward is claimed.
  SharedObject2::GetInstance()->SelectedQuestSeq = e.quest_seq;
  // The popup takes a single QuestInfo, so the list entry's progress is merged into the table row
  // before Open.
  t->exp = e.exp;
  t->skip_price = e.skip_price;
  t->curr_num = e.curr_num;
  t->comp_num = e.comp_num;
  t->comp_type = e.comp_type;
  t->comp_cond = e.comp_cond;
  t->clear = e.success;
  // With any other success value the row keeps the enable it had.
  if (e.success == "N") t->enable = "Y";
  Open(false, *t);
}
