#include "fishing/fight/FightSubsystem.h"

#include "character/ui/Widgets.h"
#include "core/state/GameDataObject.h"
#include "fishing/fight/fish/cFightingFish.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/rage/RageSystem.h"
#include "platform/Log.h"

eFightingFishState FightSubsystem::GetFishState(engine::GameObject& fightingFish) {
  const cFightingFish* behaviour = fightingFish.GetComponent<cFightingFish>();
  return behaviour ? behaviour->GetFishState() : eFightingFishState::eFightingFishState_Normal;
}

void FightSubsystem::SetLandingFish(engine::GameObject& fish) {
  if (cFish* onLine = GameDataObject::GetInstance()->m_Fish.get()) {
    onLine->SetLandingFish(fish);
  } else {
    kitui::WarnOnce("fight: no fish on the line; the landed model \"" + fish.name() + "\" is not kept");
  }
}

void FightSubsystem::InitRageGage() {
  if (RageSystem* rage = RageSystem::Find()) {
    rage->InitRageGage();
  } else {
    engine::Log::Warning("fight: no rage gauge on \"Ingame\"; nothing to reset");
  }
}
