#include "fishing/fight/results/landingfail/Retry.h"

#include "core/state/SharedObject2.h"
#include "fishing/fight/results/landingfail/LandingScreen.h"
#include "fishing/session/requests/FishingPackets.h"

void Retry::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  // Nothing sent means no answer will come: the screen stays as it is.
  if (!FishingPackets::SendRetry(engine::TextOrEmpty(so.curFishSeq))) return;
  landingscreen::Show(landingscreen::kMainPanel, false);
  so.g_RetryBtnClick = true;
  if (so.waitAutoFishingPopup) so.bAutoRetry = true;
  landingscreen::Show("Panel_Autofishing/Button_on", false);
  landingscreen::Show("Panel_Autofishing/Button_off", false);
}
