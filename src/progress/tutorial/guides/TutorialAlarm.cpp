/*
 * Takes down one fight alarm, popup and child together, for the alarm buttons.
 */
#include "progress/tutorial/guides/TutorialAlarm.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/GameObject.h"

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
  // Runs even when the popup isn't found, so a missing object can't leave the fight stopped.
  SharedObject2::GetInstance()->m_StopIngame = false;
}

}  // namespace tutorialalarm
