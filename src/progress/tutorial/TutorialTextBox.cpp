/*
 * Opens the tutorial's text box and keeps its portrait, alarms and mask in step. Open makes the
 * box visible, then runs the mask, alarm and portrait steps its options select, and passes the
 * text on through ITutorial::ShowTutorial. The box is looked up by name at each step, so no
 * pointer to it is kept across a scene change.
 */
#include "progress/tutorial/TutorialTextBox.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/GameObject.h"

using engine::GameObject;

GameObject* TutorialTextBox::Box() {
  GameObject* box = GameObject::Find("Tutorial_TextBox");
  return box ? scenelookup::Optional(*box, "Camera") : nullptr;
}

void TutorialTextBox::Show(bool shown) {
  if (GameObject* box = Box()) box->SetActive(shown);
}

bool TutorialTextBox::Shown() {
  GameObject* box = Box();
  return box && box->activeSelf();
}

void TutorialTextBox::SetMask() { GlobalFunc::MaskOnOff(Shown()); }

void TutorialTextBox::HideAlarms() {
  if (!GameObject::Find("Ingame")) return;
  GameObject* tutorial = GameObject::Find("Tutorial");
  GameObject* alarm = tutorial ? scenelookup::Optional(*tutorial, "Camera/Anchor/popup_alarm") : nullptr;
  if (!alarm) return;
  alarm->SetActive(false);
  // The children are hidden one by one as well, so that showing popup_alarm again doesn't bring
  // back an old warning.
  for (const char* child : {"range", "tension_high", "tension_low"})
    if (GameObject* part = scenelookup::Optional(*alarm, child)) part->SetActive(false);
}

void TutorialTextBox::ShowPortrait(TutorialOpening::Portrait portrait) {
  using P = TutorialOpening::Portrait;
  GameObject* box = Box();
  if (portrait == P::Kept || !box) return;
  GameObject* first = scenelookup::Optional(*box, "Anchor/TutorialTip/Panel_char/Sprite_Chunhyang");
  GameObject* second = scenelookup::Optional(*box, "Anchor/TutorialTip/Panel_char/Sprite_Laban");
  if (first) first->SetActive(portrait == P::First);
  if (second) second->SetActive(portrait == P::Second);
}

void TutorialTextBox::Open(const std::string& textIndex, const TutorialOpening& opening) {
  using M = TutorialOpening::Mask;
  if (GameObject* box = Box()) {
    box->SetActive(true);
  } else {
    scenelookup::ErrorOnce("tutorial: no text box \"Tutorial_TextBox/Camera\"; tutorial texts are not shown");
  }
  // SetMask reads the box's visibility, so it must follow the SetActive above. First sets the mask
  // before the text is written, Last after it and so with any visibility change ShowTutorial made;
  // Left skips both.
  if (opening.mask == M::First) SetMask();
  if (!opening.keepAlarms) HideAlarms();
  ShowPortrait(opening.portrait);
  GameObject* box = Box();
  // With no label to write to, the index is still recorded in m_TutorialIndex.
  if (GameObject* label =
          box ? scenelookup::Optional(*box, "Anchor/TutorialTip/Panel_Tip/Label_tip") : nullptr)
    Subsystems::Get<ITutorial>().ShowTutorial(textIndex, *label);
  else
    SharedObject2::GetInstance()->m_TutorialIndex = textIndex;
  if (opening.mask == M::Last) SetMask();
}
