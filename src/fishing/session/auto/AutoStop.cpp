/*
 * Works in Update rather than OnEnable, with Once making the later frames return at once.
 */
#include "fishing/session/auto/AutoStop.h"

#include "core/state/SharedObject2.h"
#include "fishing/session/auto/AutoFishingPanel.h"

void AutoStop::Update() {
  if (Once) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  if (so.currentAuto) {
    so.currentAuto = false;
    so.waitAutoFishingPopup = true;
  }
  // The count does not depend on currentAuto, so a second popup opened during the wait is counted
  // too and needs its own close.
  if (AutoFishingPanel::IsAutoBait(so.SavedBaitID) && AutoFishingPanel::QtyNumber(so.SavedBaitQty) > 0)
    ++so.AutoPopupCount;
  Once = true;
}

void AutoStop::OnDisable() { SharedObject2::GetInstance()->MissionAquaGoalFish = false; }
