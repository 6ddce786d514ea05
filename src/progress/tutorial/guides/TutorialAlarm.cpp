#include "progress/tutorial/guides/TutorialAlarm.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/GameObject.h"
#include "progress/tutorial/ClickTutorialNext.h"

using engine::GameObject;

namespace tutorialalarm {
namespace {

constexpr const char* kAlarm = "Camera/Anchor/popup_alarm";

}  // namespace

void Close(const char* child) {
  if (GameObject* tutorial = scenelookup::Required("Tutorial")) {
    if (GameObject* alarm = scenelookup::Required(*tutorial, kAlarm)) {
      alarm->SetActive(false);
      scenelookup::SetActive(*alarm, child, false);
    }
  }
  SharedObject2::GetInstance()->m_StopIngame = false;
}

void HideAllInFishing() {
  if (!GameObject::Find("Ingame")) return;
  GameObject* tutorial = scenelookup::Required("Tutorial");
  GameObject* alarm = tutorial ? scenelookup::Required(*tutorial, kAlarm) : nullptr;
  if (!alarm) return;
  alarm->SetActive(false);
  for (const char* child : {"tension_high", "tension_low", "range"})
    scenelookup::SetActive(*alarm, child, false);
}

void OpenText(const std::string& textIndex, bool mask) {
  GameObject* box = scenelookup::Required("Tutorial_TextBox");
  if (box) scenelookup::SetActive(*box, "Camera", true);
  if (mask) GlobalFunc::MaskOnOff(box != nullptr);
  HideAllInFishing();
  ClickTutorialNext::ShowText(textIndex);
}

}  // namespace tutorialalarm
