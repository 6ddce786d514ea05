/*
 * Brings up the tutorial text box, switches the mask on, hides the fishing alarms and then has the
 * tutorial subsystem fill the tip label.
 */
#include "fishing/session/tutorial/TutorialTip.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "platform/GameObject.h"

void TutorialTip::Show(const std::string& textIndex) {
  using engine::GameObject;
  GameObject* box = GameObject::Find("Tutorial_TextBox");
  GameObject* camera = box ? box->Child("Camera") : nullptr;
  if (camera) camera->SetActive(true);
  GlobalFunc::MaskOnOff(true);
  if (GameObject* tutorial = GameObject::Find("Tutorial")) {
    // The three parts are switched off as well as their parent, so showing popup_alarm again does
    // not by itself bring them back.
    for (const char* path : {"Camera/Anchor/popup_alarm/range", "Camera/Anchor/popup_alarm/tension_high",
                             "Camera/Anchor/popup_alarm/tension_low", "Camera/Anchor/popup_alarm"})
      if (GameObject* alarm = tutorial->Child(path)) alarm->SetActive(false);
  }
  // The label is searched under the box's camera, so without that camera no text is requested.
  if (GameObject* tip = camera ? camera->Child("Anchor/TutorialTip/Panel_Tip/Label_tip") : nullptr)
    Subsystems::Get<ITutorial>().ShowTutorial(textIndex, *tip);
}
