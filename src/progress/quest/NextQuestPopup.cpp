/*
 * Announces a newly recorded main quest in the fishing scene and opens the quest panel's popup.
 * CheckNextQuest is polled per frame: the g_CompQuest fields hold the current quest's key, the
 * g_BeforQuest fields the key last announced, and g_NextQuestShowFlage says that a check is due.
 * Once the delay has run out, ShowNextQuestPopUp brings the quest's row up to date with the
 * player's progress and OpenQuestPopup hands it to Quest for display.
 */
#include "progress/quest/NextQuestPopup.h"

#include <algorithm>

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "progress/quest/GlobalQuest.h"
#include "progress/quest/Quest.h"
#include "progress/quest/QuestInfos.h"
#include "progress/tutorial/TutorialOffer.h"

using engine::GameObject;

bool NextQuestPopup::ClaimOpen() {
  const SharedObject2& so = *SharedObject2::GetInstance();
  if (so.QuestCompPopup) return true;
  return std::any_of(so.m_SendPacketList.begin(), so.m_SendPacketList.end(),
                     [](const PacketData& p) { return p.m_ReqID == "quest_complete"; });
}

void NextQuestPopup::CheckNextQuest() {
  SharedObject2& so = *SharedObject2::GetInstance();
  if (!so.g_NextQuestShowFlage) return;
  Ingame* ingame = Ingame::Current();
  if (!ingame) return;
  // The claim's answer closes the quest popups, so a popup opened before it would be lost:
  // the check waits, its time standing, until the claim is answered or the popup closed.
  if (ClaimOpen()) return;
  // All three parts equal means this quest was announced before; outside the two tutorials the
  // request is dropped without a popup.
  if (so.g_CompQuestRegionID == so.g_BeforQuestRegionID && so.g_CompQuestStageID == so.g_BeforQuestStageID &&
      so.g_CompQuestNum == so.g_BeforQuestNum) {
    if (so.g_TutorialNum != "6" && so.g_TutorialNum != "7") {
      so.g_NextQuestShowFlage = false;
      return;
    }
    // Guided tutorials "6" and "7" announce the quest again once its reward has been claimed.
    if (!so.g_NewQuestPopUp) return;
    if (so.g_Tutorial67) {
      so.g_Tutorial67 = false;
      so.g_NextQuestShowFlage = false;
      return;
    }
    so.g_NextQuestShowFlage = false;
  }
  // The time is kept on the Ingame object and adds up over frames: with frames of 0.1 seconds the
  // popup is due after about seven of them.
  ingame->m_NextQuestShowTime += engine::Time::deltaTime();
  if (ingame->m_NextQuestShowTime < kDelay) return;
  // Noted before the choice below, so the quest counts as announced even when a tutorial or an
  // auto-bite click takes the popup's place.
  so.g_BeforQuestRegionID = so.g_CompQuestRegionID;
  so.g_BeforQuestStageID = so.g_CompQuestStageID;
  so.g_BeforQuestNum = so.g_CompQuestNum;
  if (!TutorialOffer::SetMyRoomTutorial()) {
    // The pending click is used up here: it suppresses one popup, not the later ones.
    if (so.g_ClickAutoNibble)
      so.g_ClickAutoNibble = false;
    else
      ShowNextQuestPopUp(so.g_CompQuestRegionID, so.g_CompQuestStageID, so.g_CompQuestNum);
  }
  // Cleared only now: the popup's fill reads the flag to offer its confirm button.
  ingame->m_NextQuestShowTime = 0;
  so.g_NextQuestShowFlage = false;
}

void NextQuestPopup::ShowNextQuestPopUp(const std::string& regionID, const std::string& stageID,
                                        const std::string& questNum) {
  SharedObject2& so = *SharedObject2::GetInstance();
  if (so.g_RaidGoBtn) return;
  // An entirely empty key means there is no quest to show; returning here also spares the warning
  // FindRow would log.
  if (regionID.empty() && stageID.empty() && questNum.empty()) return;
  if (so.g_CurRegionIndex != regionID || so.g_CurStageIndex != stageID) return;
  QuestInfo* row = FindRow(regionID, stageID, questNum);
  if (!row) return;
  // These are defaults for a quest without an entry in EnableQuestlist. They are written to the
  // list's own row, not to a copy, so later readers of that row see them too.
  row->enable = "Y";
  row->success = "N";
  // The loop does not stop at a match, so with duplicate entries the last one decides.
  for (const EnableQuestInfo& e : QuestInfos::EnableQuestlist) {
    if (e.region_id != regionID || e.stage_id != stageID || e.quest_num != questNum) continue;
    row->curr_num = e.curr_num;
    row->success = e.success;
    row->m_RewardItemCnt = e.m_RewardItemCnt;
    row->m_RewardItemGrade = e.m_RewardGrade;
  }
  OpenQuestPopup(true, *row);
}

QuestInfo* NextQuestPopup::FindRow(const std::string& world, const std::string& stage,
                                   const std::string& num) {
  // Points into the quest list itself; do not keep it beyond a change to that list.
  QuestInfo* found = nullptr;
  for (QuestInfo& q : QuestInfos::GetQuestList())
    if (q.world == world && q.stage == stage && q.num == num) found = &q;
  if (!found)
    engine::Log::Warning("quest popup: no mainquest row " + world + "-" + stage + "-" + num + "; not opened");
  return found;
}

void NextQuestPopup::OpenQuestPopup(bool mainQ, const QuestInfo& info) {
  GameObject* holder = scenelookup::Required("GlobalQuest");
  auto* global = holder ? scenelookup::RequiredComponent<GlobalQuest>(*holder, "GlobalQuest") : nullptr;
  GameObject* panel = global ? scenelookup::Required(global->globalquest, "globalquest") : nullptr;
  auto* quest = panel ? scenelookup::RequiredComponent<Quest>(*panel, "Quest") : nullptr;
  // Any missing link in the chain from holder to Quest ends the call before the panel is touched.
  if (!quest) return;
  panel->SetActive(true);
  scenelookup::SetActive(*panel, "PanelSideBlack", true);
  quest->SelectQuestPopup();
  // The fill reads g_NextQuestShowFlage to choose the buttons, so a caller that relies on the flag
  // must leave it set until this returns.
  quest->SetQuestInfo(mainQ, info);
  for (const char* child : {"Popup", "Panel_background", "Panel_Main1", "Panel_Main2", "Panel_daily"})
    scenelookup::SetActive(*panel, child, false);
}
