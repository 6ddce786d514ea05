/*
 * Opens the tutorial text box by switching on its Camera child, then sets the screen mask, the tip
 * text and, on request, the guide character.
 */
#include "app/mainmenu/TutorialTextBox.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace TutorialTextBox {

void Show(const std::string& tutorialIndex, bool chunhyangGuide) {
  using engine::GameObject;
  GameObject* box = GameObject::Find("Tutorial_TextBox");
  GameObject* camera = box ? box->Child("Camera") : nullptr;
  if (!camera) {
    engine::Log::Warning("no tutorial text box for tutorial text " + tutorialIndex);
    return;
  }
  camera->SetActive(true);
  // The camera has to be switched on first, because the mask takes its state from activeSelf.
  GlobalFunc::MaskOnOff(camera->activeSelf());
  if (GameObject* tip = camera->Child("Anchor/TutorialTip/Panel_Tip/Label_tip"))
    Subsystems::Get<ITutorial>().ShowTutorial(tutorialIndex, *tip);
  // Without the guide flag both character sprites keep the state they were left in.
  if (!chunhyangGuide) return;
  if (GameObject* chunhyang = camera->Child("Anchor/TutorialTip/Panel_char/Sprite_Chunhyang"))
    chunhyang->SetActive(true);
  if (GameObject* laban = camera->Child("Anchor/TutorialTip/Panel_char/Sprite_Laban"))
    laban->SetActive(false);
}

}  // namespace TutorialTextBox
