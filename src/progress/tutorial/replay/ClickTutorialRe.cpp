/*
 * Carries out the yes/no panel's choice, telling its buttons apart by object name. "Btn_exit" goes
 * back to the next quest and reports a skip; "Btn_Ok" reads g_CurTutorialIndex to start guided
 * tutorial "4" to "8" or, for other values, to replay the chapter in m_TutorialIndex. What was
 * chosen is passed on through SharedObject2 flags.
 */
#include "progress/tutorial/replay/ClickTutorialRe.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/GameObject.h"
#include "progress/tutorial/TutorialFlow.h"
#include "progress/tutorial/TutorialTextBox.h"

using engine::GameObject;

namespace {

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }

void Decline() {
  TutorialFlow::ShowNextQuest();
  const std::string& armed = Shared().g_CurTutorialIndex;
  // Report would take "0" as the chapter being played, so no skip is sent for it.
  if (armed != "0") TutorialFlow::Report("skip", armed);
}

void ToMyInfo() {
  scenelookup::SetActiveIfThere("GlobalQuest", "Camera", false);
  TutorialFlow::MoveTo("Scene_Myinfo_RE", true);
}

}  // namespace

void ClickTutorialRe::OnClick() {
  if (_check_delayTime()) return;
  if (name() == "Btn_exit") {
    Decline();
    return;
  }
  if (name() != "Btn_Ok") return;
  SharedObject2& so = Shared();
  const std::string armed = so.g_CurTutorialIndex;
  if (armed == "4") {
    ToMyInfo();
    so.g_MyRoomTutorial = true;
    so.g_MyRoomEnchantYN = true;
  } else if (armed == "5") {
    ToMyInfo();
    so.g_MyRoomSkillEnchantTutorial = true;
    so.g_MyRoomSkillTutorialYN = true;
  } else if (armed == "6") {
    so.g_TutorialNum = "6";
    TutorialTextBox::Open("72", {.mask = TutorialOpening::Mask::Left});
  } else if (armed == "7") {
    so.g_GBaitGuideStart = true;
    so.g_TutorialNum = "7";
    TutorialTextBox::Open(
        "76", {.portrait = TutorialOpening::Portrait::Second, .mask = TutorialOpening::Mask::First});
    so.g_GbaitGuide = true;
  } else if (armed == "8") {
    so.g_TutorialNum = "8";
    TutorialFlow::Guide("Camera/Anchor_Left/guide_Superraid/guide_Superraid1", true);
    so.g_SuperRaidGuide = true;
  } else {
    // A replay of the chosen chapter from its stage select.
    so.g_TutorialNum = m_TutorialIndex;
    so.m_IsTutorial = true;
    so.m_StopIngame = true;
    // With this false, RecvTutorialOK resets g_TutorialNum to "0" when the chapter completes, so
    // the replay doesn't run on into the next one.
    so.g_TutorialRetry = false;
    if (GameObject* panel = gameObject()->parent()) panel->SetActive(false);
    TutorialFlow::MoveTo("Scene_stage", false);
    so.m_BeforScene.clear();
  }
}
