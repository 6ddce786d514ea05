/*
 * Settles a click on one of the catch result's buttons. The aquarium trigger first picks between
 * sending the fish, the tutorial's costume growth and the tutorial's aquarium step; then the quest
 * flags are raised and the rolling sound stops for either trigger.
 */
#include "fishing/fight/results/ResultInvoke.h"

#include "core/interfaces/IAquarium.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/IUpgrade.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "fishing/fight/results/ResultSound.h"

void ResultInvoke::OnClick() {
  // A true answer drops the click before a flag changes or a request goes out.
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  if (enabled() && trigger == Trigger::OnClickedAquariumBtn) {
    so.IsMissionAqua = false;
    if (!so.m_IsTutorial) {
      Subsystems::Get<IAquarium>().SendFishToAquarium();
    } else if (so.g_TutorialNum == "3") {
      // This tutorial step shows the release scene's costume growth instead of keeping the fish.
      resultsound::StopRoll();
      so.g_ReleaseFish = true;
      Subsystems::Get<IUpgrade>().SendExecGorwCostome(engine::TextOrEmpty(so.curFishSeq));
      scenelookup::SetActive("Tutorial", "Camera/Anchor/guide_randing2", false);
    } else if (so.m_TutorialAquaBtn) {
      // In the tutorial the fish is sent only while m_TutorialAquaBtn is set, and the next
      // tutorial page opens with it.
      Subsystems::Get<IAquarium>().SendFishToAquarium();
      Subsystems::Get<ITutorial>().OpenTutorial("19");
    }
  }
  so.g_TutorialQuestShow = true;
  so.g_NextQuestShowFlage = true;
  resultsound::StopRoll();
}
