#pragma once
// A fish on the line whose fighting object holds still (its own frame step is off), for tests
// that set its state by hand.
#include <memory>

#include "core/records/eFightingFishState.h"
#include "core/state/GameDataObject.h"
#include "fishing/fight/fish/cFightingFish.h"
#include "fishing/fight/fish/cFish.h"
#include "platform/GameObject.h"

namespace fighttest {

/// Hooks a new fish in `state`, kept as the fish being fought.
inline cFish& HookStillFish(eFightingFishState state) {
  auto fish = std::make_shared<cFish>();
  engine::GameObject* object = engine::GameObject::Create("FightingFish");
  cFightingFish* behaviour = object->AddComponent<cFightingFish>();
  behaviour->SetEnabled(false);
  behaviour->m_eFishState = state;
  fish->m_FightingObject = object;
  GameDataObject::GetInstance()->m_Fish = fish;
  return *fish;
}

}  // namespace fighttest
