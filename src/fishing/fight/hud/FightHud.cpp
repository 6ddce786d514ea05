#include "fishing/fight/hud/FightHud.h"

#include <algorithm>

#include "core/state/GameDataObject.h"
#include "core/util/SafeDivide.h"
#include "fishing/fight/fish/cFish.h"

void FightHud::UpdateFishUI(const engine::Vector3&) {}

void FightHud::SetFishPatternUI(eFightingFishState eState) { shown_ = eState; }

float FightHud::GetCurFishHelth() {
  const cFish* fish = GameDataObject::GetInstance()->m_Fish.get();
  if (!fish) return 0;
  const stFightingInfo& info = fish->m_FightingFishInfo;
  return std::clamp(SafeDivide(info.m_fRemainStrength, info.m_fStrength), 0.0f, 1.0f);
}
