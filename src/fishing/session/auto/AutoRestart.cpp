/*
 * Undoes what AutoStop did when the popup opened. AutoStop turns currentAuto into
 * waitAutoFishingPopup and raises AutoPopupCount; each press here that gets through lowers the
 * count, and the press that finds it at 1 turns the wait back into currentAuto. Before that, the
 * press refreshes the bait count or the countdown of the screen that is up.
 */
#include "fishing/session/auto/AutoRestart.h"

#include <string>

#include "character/supply/FishingSupplyInfo.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/auto/AutoFishingPanel.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/stage/cStage.h"
#include "platform/OptString.h"
#include "platform/Time.h"

using engine::GameObject;
using P = AutoFishingPanel;
using S = eIngameState;

void AutoRestart::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  // 1.
  if (so.m_IsTutorial) {
    // Dropping the wait means that a popup closed during the tutorial never resumes auto fishing.
    so.waitAutoFishingPopup = false;
    return;
  }
  Ingame* ingame = Ingame::Current();
  // These exits leave the wait and the count as they were, so the popup remains counted.
  if (so.g_CurTutorialIndex == "6" || !GameObject::Find("Ingame") || !ingame) return;
  // 2. The stage the game data holds (the same one as the scene's).
  const auto& stage = GameDataObject::GetInstance()->m_MyStage;
  if (stage && stage->m_eGameState == S::eIngameState_Landing) {
    so.g_ClickQuestExitBtn = true;
    P::ShowChild(GameObject::Find("UI Root (2D)"), "Camera_ui/Anchor_Right/ResultPanel/Sprite (blank)",
                 false);
  }
  // 3.
  const S phase = P::Phase();
  if (phase == S::eIngameState_Landing) {
    if (GameObject* panel = P::Panel()) P::ResetCountdownDigits(*panel);
  } else if (phase == S::eIngameState_LandingX) {
    if (GameObject* panel = P::LandingXPanel()) P::ResetCountdownDigits(*panel);
  } else if (phase == S::eIngameState_Ready) {
    const std::string& qty = engine::TextOrEmpty(FishingSupplyInfo::m_BaitQty);
    // A worn quantity of "0" passes HasQty but fails the number test, so the saved quantity is not
    // overwritten with it.
    if ((so.currentAuto || so.waitAutoFishingPopup) && P::HasQty(qty) && P::QtyNumber(qty) > 0) {
      so.SavedBaitQty = qty;
      P::ShowBanner(true);
      P::RefreshBannerCount();
    }
  }
  // 4. The screen's countdown starts again.
  so.AutoResultNumberCountTime = engine::Time::time();
  // 5. The last counted popup resumes auto fishing.
  if (!so.waitAutoFishingPopup) return;
  // The count is tested before it is lowered. With two popups open it is 2: the first press only
  // brings it to 1, and the second finds 1, resumes, and leaves 0.
  if (so.AutoPopupCount == 1) {
    so.currentAuto = true;
    so.waitAutoFishingPopup = false;
    P::HideCastButton();
    // The two landing screens move on by their own countdown, so the timed restart is not armed
    // there.
    if (phase != S::eIngameState_Landing && phase != S::eIngameState_LandingX) {
      ingame->AutoFishingRestart = true;
      ingame->AutoFishingRestartTime = static_cast<float>(engine::Time::time());
    }
    const std::string& type = engine::TextOrEmpty(so.curFishType);
    // Both spellings are accepted as the same fish type.
    if (type == "raid" || type == "riad") {
      so.raidFishItemGet = true;
      if (so.eventFishpt != "0") P::Show(ingame->eventBtn.get(), true);
      so.AutoResultNumberCount = true;
      so.AutoResultNumberCountTime = engine::Time::time();
    }
  }
  // The guard keeps the count from going below zero when a popup was never counted.
  if (so.AutoPopupCount >= 1) --so.AutoPopupCount;
}
