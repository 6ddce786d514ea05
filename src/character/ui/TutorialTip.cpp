/*
 * Shows one tutorial tip in the scene's text box; a step whose object is null is passed over while
 * the later ones still run.
 */
#include "character/ui/TutorialTip.h"

#include "character/ui/Widgets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "platform/GameObject.h"

using engine::GameObject;

namespace kittutorial {

void ShowTip(const std::string& textId, bool raidSpeaker, Alarms alarms) {
  GameObject* box = GameObject::Find("Tutorial_TextBox");
  if (!box) kitui::WarnOnce("no tutorial text box \"Tutorial_TextBox\"; tutorial tips are not shown");
  GameObject* camera = box ? kitui::Part(*box, "Camera") : nullptr;
  if (camera && raidSpeaker) {
    kitui::Show(kitui::Part(*camera, "Anchor/TutorialTip/Panel_char/Sprite_Chunhyang"), false);
    kitui::Show(kitui::Part(*camera, "Anchor/TutorialTip/Panel_char/Sprite_Laban"), true);
  }
  if (camera) {
    // The camera is switched on first, so activeSelf() hands true to the mask.
    camera->SetActive(true);
    GlobalFunc::MaskOnOff(camera->activeSelf());
  }
  GameObject* tutorial = GameObject::Find("Tutorial");
  // Does not depend on the text box: the alarms are hidden even when the tip itself cannot be
  // shown.
  if (alarms == Alarms::Hide && tutorial && GameObject::Find("Ingame")) {
    for (const char* path : {"Camera/Anchor/popup_alarm/range", "Camera/Anchor/popup_alarm/tension_high",
                             "Camera/Anchor/popup_alarm/tension_low", "Camera/Anchor/popup_alarm"})
      kitui::Show(kitui::Part(*tutorial, path), false);
  }
  // Comes last, so the text is set on a box that is already active.
  if (GameObject* tip = camera ? kitui::Part(*camera, "Anchor/TutorialTip/Panel_Tip/Label_tip") : nullptr)
    Subsystems::Get<ITutorial>().ShowTutorial(textId, *tip);
}

}  // namespace kittutorial
