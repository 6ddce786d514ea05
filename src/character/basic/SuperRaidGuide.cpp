#include "character/basic/SuperRaidGuide.h"

#include "character/ui/Widgets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IProgress.h"
#include "core/interfaces/Subsystems.h"
#include "platform/GameObject.h"

namespace SuperRaidGuide {

void Show(const char* tutorialIndex, bool switchSprites) {
  using engine::GameObject;
  GameObject* box = GameObject::Find("Tutorial_TextBox");
  GameObject* camera = box ? kitui::Part(*box, "Camera") : nullptr;
  if (!camera) return;
  if (switchSprites) {
    kitui::Show(kitui::Part(*camera, "Anchor/TutorialTip/Panel_char/Sprite_Chunhyang"), false);
    kitui::Show(kitui::Part(*camera, "Anchor/TutorialTip/Panel_char/Sprite_Laban"), true);
  }
  camera->SetActive(true);
  GlobalFunc::MaskOnOff(camera->activeSelf());
  if (GameObject::Find("Ingame")) {
    if (GameObject* tutorial = GameObject::Find("Tutorial")) {
      for (const char* path : {"Camera/Anchor/popup_alarm/range", "Camera/Anchor/popup_alarm/tension_high",
                               "Camera/Anchor/popup_alarm/tension_low", "Camera/Anchor/popup_alarm"}) {
        kitui::Show(kitui::Part(*tutorial, path), false);
      }
    }
  }
  if (GameObject* tip = kitui::Part(*camera, "Anchor/TutorialTip/Panel_Tip/Label_tip")) {
    Subsystems::Get<IProgress>().ShowTutorial(tutorialIndex, *tip);
  }
}

}  // namespace SuperRaidGuide
