/*
 * Opens the quest panel in two stages. A click only sends the progress and stage-count requests;
 * Update waits each frame for both answers and then builds the panel from them.
 */
#include "progress/quest/panel/QuestBtn.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"
#include "progress/quest/GlobalQuest.h"
#include "progress/quest/Quest.h"
#include "progress/quest/QuestPackets.h"

using engine::GameObject;

void QuestBtn::OnClick() {
  if (_check_delayTime()) return;
  QuestPackets::SendQuestInfo();
  QuestPackets::SendQuestStage();
}

void QuestBtn::Update() {
  SharedObject2& so = *SharedObject2::GetInstance();
  // The answers may come in either order. Both flags are cleared before the panel is built, so one
  // pair opens it once, and a missing panel is not tried again every frame.
  if (!so.g_MainMenuQuestProgressPacketDone || !so.g_MainMenuQuestStagePacketDone) return;
  so.g_MainMenuQuestProgressPacketDone = false;
  so.g_MainMenuQuestStagePacketDone = false;
  SetQuestMenu();
}

void QuestBtn::SetQuestMenu() {
  GameObject* holder = scenelookup::Required("GlobalQuest");
  auto* global = holder ? scenelookup::RequiredComponent<GlobalQuest>(*holder, "GlobalQuest") : nullptr;
  GameObject* panel = global ? scenelookup::Required(global->globalquest, "globalquest") : nullptr;
  auto* quest = panel ? scenelookup::RequiredComponent<Quest>(*panel, "Quest") : nullptr;
  // Each lookup above depends on the one before, so a quest found here means holder and panel are
  // not null either.
  if (!quest) return;
  // The panel lies under the holder's hidden camera.
  scenelookup::SetActive(*holder, "Camera", true);
  panel->SetActive(true);
  SharedObject2& so = *SharedObject2::GetInstance();
  // A claim's answer hides the tabs with the rest; the panel opens with them again.
  if (GameObject* tabs = scenelookup::Required(*panel, "Panel_background")) {
    tabs->SetActive(true);
    scenelookup::SetActive(*tabs, "reward_main", so.iQuestMain > 0);
    scenelookup::SetActive(*tabs, "reward_sub", so.iQuestSub > 0);
  }
  quest->Reset();
  quest->SetWorldQuestList();
  scenelookup::SetActive(*panel, "PanelSideBlack", true);
  so.prevQuestList = "main";
}
