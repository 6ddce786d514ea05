/*
 * Holds a granted retry until its delay has passed, then closes the screen, plays the character's
 * animation and makes fishing ready, once per Arm.
 */
#include "fishing/fight/results/landingfail/RetryObj.h"

#include "character/model/cCharacter.h"
#include "core/state/GameDataObject.h"
#include "fishing/fight/hud/ShowIfChanged.h"
#include "fishing/fight/results/landingfail/LandingScreen.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/Time.h"

void RetryObj::Arm() {
  bRetryWait = true;
  fTime = engine::Time::time();
}

void RetryObj::Update() {
  // Strictly later: armed at 20.0, nothing happens at 21.5 itself.
  if (!bRetryWait || !(engine::Time::time() > fTime + kHandOverDelay)) return;
  fightui::Show(landingscreen::Root(), false);
  if (const auto& character = GameDataObject::GetInstance()->m_MyCharacter) character->PlayAnimation(11);
  if (Ingame* ingame = Ingame::Current()) ingame->FishingReady(false);
  bRetryWait = false;
}
