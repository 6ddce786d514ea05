/*
 * Puts the quest panel back after the popup. SelectPopupExit restores the list named by
 * prevQuestList, and QuestCompExit passes the m_MainQuest mark on to the next-quest flags.
 */
#include "progress/quest/popup/QuestPopupExits.h"

#include "core/sound/SoundScript.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "progress/quest/QuestInfos.h"

using engine::GameObject;

namespace {
constexpr unsigned kCloseSound = 41;
}  // namespace

void SelectPopupExit::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  // CheckCompQuest holds its queue while this flag is set; clearing it lets the next completion
  // show.
  so.QuestCompPopup = false;
  scenelookup::SetActive(back, "back", true);
  if (SoundScript* sound = SoundScript::Find()) sound->ManagedPlaySound(kCloseSound, false);
  if (so.prevQuestList == "main")
    scenelookup::SetActive(main, "main", true);
  else
    scenelookup::SetActive(daily, "daily", true);
}

void QuestCompExit::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  const bool main = so.m_MainQuest == "Y";
  so.g_NewQuestPopUp = main;
  GameObject* panel = GameObject::Find("PanelQuest");
  GameObject* dim = panel ? scenelookup::Optional(*panel, "PanelSideBlack") : nullptr;
  if (!dim) return;
  dim->SetActive(false);
  if (!main) return;
  so.g_NewQuestPopUp = true;
  so.g_NextQuestShowFlage = true;
  // The mark is used up only when the list has entries; otherwise it stays "Y" for a later exit.
  if (!QuestInfos::EnableQuestlist.empty()) so.m_MainQuest = "N";
}
