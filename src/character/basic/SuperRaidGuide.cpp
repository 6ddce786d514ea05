/*
 * Shows the tutorial tip only when the scene holds the text box and its camera, swapping the guide
 * sprites beforehand if asked.
 */
#include "character/basic/SuperRaidGuide.h"

#include "character/ui/TutorialTip.h"
#include "character/ui/Widgets.h"
#include "platform/GameObject.h"

namespace SuperRaidGuide {

void Show(const char* tutorialIndex, bool switchSprites) {
  using engine::GameObject;
  GameObject* box = GameObject::Find("Tutorial_TextBox");
  GameObject* camera = box ? kitui::Part(*box, "Camera") : nullptr;
  if (!camera) return;
  // Without the swap both sprites stay as an earlier call left them.
  if (switchSprites) {
    kitui::Show(kitui::Part(*camera, "Anchor/TutorialTip/Panel_char/Sprite_Chunhyang"), false);
    kitui::Show(kitui::Part(*camera, "Anchor/TutorialTip/Panel_char/Sprite_Laban"), true);
  }
  kittutorial::ShowTip(tutorialIndex);
}

}  // namespace SuperRaidGuide
