/*
 * While its popup is shown, a running auto fishing is parked as waitAutoFishingPopup; hiding the
 * popup drops that flag, so a later AutoRestart press finds nothing to resume.
 */
#include "fishing/session/auto/AutoForceEnd.h"

#include "core/state/SharedObject2.h"
#include "fishing/session/auto/AutoFishingPanel.h"

void AutoForceEnd::OnEnable() {
  if (engine::GameObject* panel = AutoFishingPanel::Panel()) {
    AutoFishingPanel::ShowFace(panel, false);
    AutoFishingPanel::ShowBanner(false);
    AutoFishingPanel::ShowCastButton();
  }
  SharedObject2& so = *SharedObject2::GetInstance();
  // The flags change even when the switch panel was not found, so auto fishing ends on screens
  // without it too.
  if (so.currentAuto) {
    so.currentAuto = false;
    so.waitAutoFishingPopup = true;
  }
}

void AutoForceEnd::OnDisable() {
  SharedObject2& so = *SharedObject2::GetInstance();
  if (!so.waitAutoFishingPopup) return;
  so.AutoPopupCount = 0;
  so.waitAutoFishingPopup = false;
}
