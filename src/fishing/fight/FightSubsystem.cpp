#include "fishing/fight/FightSubsystem.h"

#include <memory>

#include "character/ui/Widgets.h"
#include "core/state/GameDataObject.h"
#include "fishing/fight/fish/cFightingFish.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/hold/PerpectHoldingSystem.h"
#include "fishing/fight/rage/RageSystem.h"
#include "fishing/fight/results/LandingFishRotate.h"
#include "platform/Log.h"

namespace {

cFish* HookedFish() { return GameDataObject::GetInstance()->m_Fish.get(); }

}  // namespace

void FightSubsystem::CreateFish(int iPer) {
  GameDataObject::GetInstance()->m_Fish = std::make_shared<cFish>(iPer);
}

void FightSubsystem::SetFishStrength(float remainStrength, float strength) {
  cFish* fish = HookedFish();
  if (!fish) {
    kitui::WarnOnce("fight: no fish on the line; its strength is not set");
    return;
  }
  fish->m_FightingFishInfo.m_fRemainStrength = remainStrength;
  fish->m_FightingFishInfo.m_fStrength = strength;
}

void FightSubsystem::DestroyFightingFish() {
  if (cFish* fish = HookedFish()) fish->DestroyFightingFish();
}

float FightSubsystem::NormalFishStrength() {
  // The hooked fish's table values, read before its fight object exists.
  cFish lookup;
  return lookup.GetNormalFishTypeData().m_FishStrength;
}

float FightSubsystem::FishRemainStrength() {
  const cFish* fish = HookedFish();
  return fish ? fish->m_FightingFishInfo.m_fRemainStrength : 0.0f;
}

eFightingFishState FightSubsystem::GetFishState(engine::GameObject& fightingFish) {
  const cFightingFish* behaviour = fightingFish.GetComponent<cFightingFish>();
  return behaviour ? behaviour->GetFishState() : eFightingFishState::eFightingFishState_Normal;
}

void FightSubsystem::SetLandingFish(engine::GameObject& fish) {
  if (cFish* onLine = HookedFish()) {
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

void FightSubsystem::ResetPerfectHoldCounter() {
  engine::GameObject* ingame = engine::GameObject::Find("Ingame");
  if (PerpectHoldingSystem* hold = ingame ? ingame->GetComponent<PerpectHoldingSystem>() : nullptr)
    hold->counter_perfect_holding = 0;
}

void FightSubsystem::SetLandingFishRotate(engine::GameObject& fishtabbox, bool enable) {
  if (LandingFishRotate* turntable = fishtabbox.GetComponent<LandingFishRotate>())
    turntable->bEnable = enable;
}
