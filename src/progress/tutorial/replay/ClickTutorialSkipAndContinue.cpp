/*
 * Both buttons run one handler that branches on the object's name; either branch, or another name,
 * ends in TutorialTextBox::SetMask.
 */
#include "progress/tutorial/replay/ClickTutorialSkipAndContinue.h"

#include "core/state/SharedObject2.h"
#include "progress/tutorial/TutorialFlow.h"
#include "progress/tutorial/TutorialTextBox.h"

void ClickTutorialSkipAndContinue::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  const std::string popups = "Camera/Anchor/popup_skip";
  if (name() == "Play") {
    if (so.g_TutorialNum == "2" || so.g_TutorialNum == "3") {
      so.m_BeforScene.clear();
      TutorialFlow::MoveTo("Scene_stage", false);
    } else {
      TutorialTextBox::Open("2");
    }
    TutorialFlow::Guide(popups, false);
  } else if (name() == "Skip") {
    // The empty suffix yields "Camera/Anchor/popup_skip" itself, so skipping passes all three
    // popups to Guide, whichever chapter was offered.
    for (const char* suffix : {"", "2", "3"}) TutorialFlow::Guide(popups + suffix, false);
    TutorialFlow::Report("skip", "0");
    so.m_IsTutorial = false;
    so.m_StopIngame = false;
    TutorialTextBox::Open("20");
  }
  TutorialTextBox::SetMask();
}
