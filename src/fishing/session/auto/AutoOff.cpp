/*
 * A press cancels what is pending, clears the auto flags in SharedObject2, and then redraws the
 * controls of the screen that is up. The phase is read once and decides both which panel is used
 * and which pair of faces is switched.
 */
#include "fishing/session/auto/AutoOff.h"

#include "core/state/SharedObject2.h"
#include "fishing/session/auto/AutoFishingPanel.h"
#include "fishing/session/ingame/Ingame.h"

using engine::GameObject;
using P = AutoFishingPanel;
using S = eIngameState;

void AutoOff::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  // 1. A pending restart and a pending auto retry go first; the guided step keeps the rest.
  if (Ingame* ingame = Ingame::Current()) ingame->AutoFishingRestart = false;
  so.bAutoRetry = false;
  if (so.g_CurTutorialIndex == "6") return;
  // 2.
  const S phase = P::Phase();
  so.currentAuto = false;
  // The release screen is left out, so the last-bait marks survive a press made there.
  if (phase == S::eIngameState_Landing || phase == S::eIngameState_LandingX) {
    so.RecvLastBait = false;
    so.LastBait = false;
    so.LastBaitRelease = false;
  }
  // 3.
  so.AutoPopupCount = 0;
  so.AutoResultNumberCount = false;
  so.raidFishItemGet = false;
  so.bAutoCastingBar = false;
  // If this flag stayed set, closing a counted popup through AutoRestart would switch auto fishing
  // on again.
  so.waitAutoFishingPopup = false;
  // 4. The switch of the screen that is up.
  const bool landingX = phase == S::eIngameState_LandingX;
  GameObject* panel = landingX ? P::LandingXPanel() : P::Panel();
  if (panel) {
    if (phase == S::eIngameState_Landing) {
      P::ShowChild(panel, "Button_off_Success", false);
      P::ShowChild(panel, "Button_on_Success", true);
    } else if (phase == S::eIngameState_LandingR) {
      // The result and release screens share one panel, so the Success pair must be hidden before
      // the Release face is shown.
      P::ShowChild(panel, "Button_off_Success", false);
      P::ShowChild(panel, "Button_on_Success", false);
      P::ShowChild(panel, "Button_off_Release", false);
      P::ShowChild(panel, "Button_on_Release", true);
    } else {
      P::ShowFace(panel, false);
    }
    P::ShowChild(panel, "Panel_Count", false);
    if (!landingX) P::ShowBanner(false);
    P::ShowChild(GameObject::Find("UI Root (2D)"),
                 "Camera_ui/Anchor/Panel_TopText/Panel_Autofishing_Ingame/Panel_TopText", false);
  }
  // 5. The reel takes the touch again on its next frame.
  if (phase == S::eIngameState_Fighting) {
    // This does not depend on the panel lookup above: the banner goes during a fight even when the
    // switch panel was not found.
    P::ShowBanner(false);
    P::ShowFace(P::Panel(), false);
  }
  // 6.
  if (phase == S::eIngameState_Ready && GameObject::Find("Main Camera")) {
    P::ShowCastButton();
    P::RestoreBadges();
  }
}
