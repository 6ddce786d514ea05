/*
 * Clears the tutorial's alarm popups and writes its tip text, finding the objects by name on each
 * call and holding no state.
 */
#include "fishing/fight/hud/TutorialTipBox.h"

#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "fishing/fight/hud/ShowIfChanged.h"
#include "platform/GameObject.h"

using engine::GameObject;

namespace tutorialtip {

void HideAlarms() {
  GameObject* tutorial = GameObject::Find("Tutorial");
  if (!GameObject::Find("Ingame") || !tutorial) return;
  // The children are hidden as well as their parent; otherwise an old alarm would reappear when
  // popup_alarm is next shown.
  for (const char* path : {"Camera/Anchor/popup_alarm/range", "Camera/Anchor/popup_alarm/tension_high",
                           "Camera/Anchor/popup_alarm/tension_low", "Camera/Anchor/popup_alarm"})
    fightui::Show(tutorial->Child(path), false);
}

void SetTipText(const std::string& text) {
  GameObject* box = GameObject::Find("Tutorial_TextBox");
  GameObject* camera = box ? box->Child("Camera") : nullptr;
  if (GameObject* label = camera ? camera->Child("Anchor/TutorialTip/Panel_Tip/Label_tip") : nullptr)
    Subsystems::Get<ITutorial>().ShowTutorial(text, *label);
}

}  // namespace tutorialtip
