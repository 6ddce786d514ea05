/*
 * Passes fish display calls to the fight UI when there is one, and works out the health share from
 * the fish itself when there is not.
 */
#include "fishing/fight/hud/FightHud.h"

#include <algorithm>

#include "core/state/GameDataObject.h"
#include "core/util/SafeDivide.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/hud/IngameFightUI.h"

void FightHud::UpdateFishUI(const engine::Vector3& pos) {
  if (IngameFightUI* hud = IngameFightUI::Find()) hud->UpdateFishUI(pos);
}

void FightHud::SetFishPatternUI(eFightingFishState eState) {
  // Stored even when no fight UI exists to show it.
  shown_ = eState;
  if (IngameFightUI* hud = IngameFightUI::Find()) hud->SetFishPatternUI(eState);
}

float FightHud::GetCurFishHelth() {
  if (const IngameFightUI* hud = IngameFightUI::Find()) return hud->GetCurFishHelth();
  const cFish* fish = GameDataObject::GetInstance()->m_Fish.get();
  if (!fish) return 0;
  const stFightingInfo& info = fish->m_FightingFishInfo;
  // 50 life left of 200 gives 0.25.
  return std::clamp(SafeDivide(info.m_fRemainStrength, info.m_fStrength), 0.0f, 1.0f);
}
