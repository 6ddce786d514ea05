/*
 * Both handlers record their tab in prevQuestList, which the popup openers and the claim buttons
 * read to tell main from daily.
 */
#include "progress/quest/panel/QuestTabs.h"

#include "core/state/SharedObject2.h"
#include "progress/quest/Quest.h"

void TapMainQuest::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2::GetInstance()->prevQuestList = "main";
}

void TapDailyQuest::OnClick() {
  if (_check_delayTime()) return;
  if (Quest* quest = Quest::Find()) quest->SetDailyQuest();
  SharedObject2::GetInstance()->prevQuestList = "daily";
}
