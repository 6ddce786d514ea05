/*
 * On a click that _check_delayTime lets through, finds the pause panel by path and switches its
 * three badges to match the alarm values in SharedObject2.
 */
#include "core/display/AlarmPause.h"

#include "core/state/SharedObject2.h"
#include "platform/Log.h"

void AlarmPause::OnClick() {
  if (_check_delayTime()) return;
  engine::GameObject* root = engine::GameObject::Find("UI Root (2D)");
  engine::GameObject* panel =
      root ? root->Child("Camera_ui/Anchor_Right/Panel_pause/Panel_Alarm_Pause") : nullptr;
  if (!panel) {
    engine::Log::Warning("AlarmPause: no Panel_Alarm_Pause under UI Root (2D)");
    return;
  }
  const SharedObject2& so = *SharedObject2::GetInstance();
  auto show = [&](const char* child, bool on) {
    // A badge missing from the panel is skipped, and the others are still updated.
    if (engine::GameObject* badge = panel->FindChild(child)) badge->SetActive(on);
  };
  show("Alarm_Collection_pause", so.g_AlarmCollection > 0);
  show("Alarm_Aqua_Fish_pause", so.g_AlarmAquaFish == "Y");
  show("Alarm_Aqua_Gold_pause", so.g_AlarmAquaGold == "Y");
}
