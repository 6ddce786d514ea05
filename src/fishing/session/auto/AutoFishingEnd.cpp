/*
 * A press clears currentAuto first, then swaps the banner for the cast button, which stays away
 * while g_RetryBtnClick is set.
 */
#include "fishing/session/auto/AutoFishingEnd.h"

#include "core/state/SharedObject2.h"
#include "fishing/session/auto/AutoFishingPanel.h"

void AutoFishingEnd::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2::GetInstance()->currentAuto = false;
  AutoFishingPanel::ShowBanner(false);
  AutoFishingPanel::ShowCastButton();
}
