/*
 * Puts the stage into the state eIngameState_LandingR when the button appears and, on a click that
 * passes the delay check, readies the next round before hiding the release scene and setting
 * FISHING_READY.
 */
#include "fishing/fight/release/ClickReleaseDone.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "fishing/fight/release/ClickFishReleaseBtn.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/stage/cStage.h"
#include "fishing/session/state/CheckFishingState.h"

void ClickReleaseDone::OnEnable() {
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_LandingR;
  SharedObject2::GetInstance()->g_RetryBtnClick = false;
}

void ClickReleaseDone::OnClick() {
  if (_check_delayTime()) return;
  if (SharedObject2::GetInstance()->m_IsTutorial) {
    ClickFishReleaseBtn::LeaveTutorialToMainMenu();
    // The tutorial leaves for the menu here, so no round is readied.
    return;
  }
  if (Ingame* ingame = Ingame::Current()) ingame->FishingReady(false);
  scenelookup::SetActive("Ingame", "Release", false);
  CheckFishingState::Set(FishingStateValue::FISHING_READY);
}
