/*
 * Reports the enchant quest on each accepted click, then moves on whichever enchant tutorial the
 * SharedObject2 flags show as running, hiding its guides and opening its next text.
 */
#include "progress/tutorial/guides/CheckEnchantQuest.h"

#include "core/interfaces/IQuests.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/GameObject.h"
#include "progress/quest/QuestExec.h"
#include "progress/tutorial/TutorialTextBox.h"

using engine::GameObject;

void CheckEnchantQuest::OnClick() {
  if (_check_delayTime()) return;
  QuestExec::Report("6", false, "", Subsystems::Get<IQuests>());
  SharedObject2& so = *SharedObject2::GetInstance();
  GameObject* tutorial = GameObject::Find("Tutorial");
  // Item enchant and skill enchant are checked apart: both may move on with one click.
  if (so.g_MyRoomEnchantTutorial) {
    if (tutorial) {
      scenelookup::SetActive(*tutorial, "Camera/Anchor/Item_Enchant/Enchant7", false);
      scenelookup::SetActive(*tutorial, "Camera/Anchor/Item_Enchant/Enchant5", false);
    }
    TutorialTextBox::Open("58", {.mask = TutorialOpening::Mask::Left});
    // Cleared so that the next enchant click doesn't open text "58" again.
    so.g_MyRoomEnchantTutorial = false;
    so.g_MyRoomTutorialEnchant5 = false;
  }
  // Needs both the skill tutorial and a finished skill enchant; a click before that leaves the
  // Enchant4 guide as it is.
  if (so.g_MyRoomSkillEnchantDone && so.g_MyRoomSkillTutorialYN) {
    if (tutorial) scenelookup::SetActive(*tutorial, "Camera/Anchor/Skill_Enchant/Enchant4", false);
    TutorialTextBox::Open("63", {.mask = TutorialOpening::Mask::First});
  }
}
