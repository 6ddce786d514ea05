/*
 * Opens the quest popup for the clicked button, using the key that QuestButtons stored in the
 * button's component. Both paths find the quest's row, reset its state, merge the server's
 * progress from QuestInfos into it and pass it to NextQuestPopup. They also note in SharedObject2
 * which kind of quest was opened last.
 */
#include "progress/quest/buttons/IconQuestShow.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/tables/DailyQuests.h"
#include "platform/Log.h"
#include "progress/quest/NextQuestPopup.h"
#include "progress/quest/QuestInfos.h"
#include "progress/quest/buttons/MainQuestIconComp.h"
#include "progress/quest/buttons/SubQuestIconComp.h"

using engine::GameObject;

void IconQuestShow::OnClick() {
  if (_check_delayTime()) return;
  GameObject& button = *gameObject();
  if (button.name() == "MainQuestBtn") {
    if (auto* key = scenelookup::RequiredComponent<MainQuestIconComp>(button, "MainQuestIconComp"))
      ShowMainQuest(key->world, key->stage, key->num);
    return;
  }
  auto* daily = scenelookup::RequiredComponent<SubQuestIconComp>(button, "SubQuestIconComp");
  if (!daily) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.prevQuestList = "daily";
  so.SelectedQuestSeq = daily->quest_seq;
  // The shared row: what the panel's daily tab shows next is the server's count merged here.
  QuestInfo* row = DailyQuests::GetWritableQuestInfo(daily->quest_id);
  if (!row) {
    engine::Log::Warning("quest buttons: daily quest " + daily->quest_id +
                         " has no dailyquest row; not opened");
    return;
  }
  row->enable = "Y";
  // Reset first, because the shared row keeps what an earlier click wrote. For a daily quest
  // success stays "N" and the server's state goes into clear.
  row->success = "N";
  // There is no break, so the last entry with this id wins; with no entry the row keeps its
  // earlier counts.
  for (const SubQuestInfo& e : QuestInfos::EnableSubQuestlist) {
    if (e.quest_id != daily->quest_id) continue;
    row->curr_num = e.curr_num;
    row->exp = e.exp;
    row->skip_price = e.skip_price;
    row->clear = e.success;
  }
  NextQuestPopup::OpenQuestPopup(false, *row);
}

void IconQuestShow::ShowMainQuest(const std::string& world, const std::string& stage,
                                  const std::string& num) {
  SharedObject2& so = *SharedObject2::GetInstance();
  if (so.g_RaidGoBtn) {
    if (GameObject* top = GameObject::Find("top_UI Root (2D)"))
      scenelookup::SetActive(*top, "Anchor/Panel_Questbtn", false);
    return;
  }
  so.prevQuestList = "main";
  QuestInfo* row = NextQuestPopup::FindRow(world, stage, num);
  if (!row) return;
  row->enable = "Y";
  row->success = "N";
  for (const EnableQuestInfo& e : QuestInfos::EnableQuestlist) {
    // The keys are compared as text, so "01" and "1" are different here.
    if (e.region_id != world || e.stage_id != stage || e.quest_num != num) continue;
    // Unlike the daily path, a main quest takes the server's state into success itself.
    row->curr_num = e.curr_num;
    row->success = e.success;
  }
  NextQuestPopup::OpenQuestPopup(true, *row);
}
