/*
 * Handles the clicks on the basic-bait warning, dropping those that _check_delayTime holds back.
 * Going on sends CheckFishingState to the cast button's object, while the other two buttons only
 * change flags in SharedObject2.
 */
#include "fishing/session/hud/BasicBaitPopup.h"

#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

void ClickBasicBaitPopUp::OnClick() {
  if (_check_delayTime()) return;
  // The cast button's own check runs, so the cast goes on where the warning stopped it.
  Ingame* ingame = Ingame::Current();
  engine::GameObject* button = ingame ? ingame->m_UIIngame.m_CastingBtn.get() : nullptr;
  if (!button) {
    engine::Log::Warning("basic-bait warning: no cast button in the scene; the cast does not go on");
    return;
  }
  if (!button->SendMessage("CheckFishingState")) Subsystems::LogUnboundCall("IngameInvoke.CheckFishingState");
}

void ClickBasicBaitPopUpExit::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2::GetInstance()->g_BasicBaitPopUp = true;
}

// Each accepted click flips the flag, so a second one takes the choice back.
void ClickBasicBaitPopupCheckBox::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_BasicBaitCheckBox = !so.g_BasicBaitCheckBox;
}
