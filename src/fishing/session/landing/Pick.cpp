/*
 * Answers a tap with a gesture only while a fishing scene is running, its idle-touch flag is set
 * and no fight is on.
 */
#include "fishing/session/landing/Pick.h"

#include "character/model/cCharacter.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/Random.h"

void Pick::OnClick() {
  if (_check_delayTime()) return;
  const Ingame* ingame = Ingame::Current();
  if (!ingame || !ingame->IsCharacterIdleTouch || SharedObject2::GetInstance()->bFight) return;
  // The upper bound is left out, so the index is 3 or 4.
  if (const auto& character = GameDataObject::GetInstance()->m_MyCharacter)
    character->PlayAnimation(engine::Random::Range(3, 5));
}
