/*
 * Decides from g_CurTutorialIndex whether the text box opens with another text or closes, then
 * resets that index to "0".
 */
#include "progress/tutorial/ClickTutorialCom.h"

#include "core/state/SharedObject2.h"
#include "progress/tutorial/ClickTutorialNext.h"
#include "progress/tutorial/TutorialTextBox.h"

void ClickTutorialCom::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  TutorialTextBox::HideAlarms();
  // A reference, so the reset to "0" has to stay behind the comparisons.
  const std::string& done = so.g_CurTutorialIndex;
  if (done == "4" || done == "5") {
    TutorialTextBox::Show(true);
    ClickTutorialNext::ShowText("70");
  } else if (done == "6" || done == "7" || done == "8") {
    TutorialTextBox::Show(false);
  } else if (so.g_TutorialCompPupUp) {
    // Raised by step "88"; it is used up here, and text "20" is skipped.
    so.g_TutorialCompPupUp = false;
  } else {
    TutorialTextBox::Show(true);
    ClickTutorialNext::ShowText("20");
  }
  TutorialTextBox::SetMask();
  so.g_CurTutorialIndex = "0";
}
