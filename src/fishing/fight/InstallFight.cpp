#include "fishing/fight/InstallFight.h"

#include <memory>

#include "core/interfaces/Subsystems.h"
#include "core/state/GameDataObject.h"
#include "core/util/SafeDivide.h"
#include "fishing/fight/FightSubsystem.h"
#include "fishing/fight/fish/cFightingFish.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/fish/cFishAnimation.h"
#include "fishing/fight/hold/PerpectHoldingSystem.h"
#include "fishing/fight/hud/FightHud.h"
#include "fishing/fight/rage/RageSystem.h"
#include "fishing/fight/results/IngameResult.h"
#include "fishing/fight/results/LandingFishRotate.h"
#include "fishing/fight/results/LandingX.h"
#include "fishing/fight/results/RetryObj.h"
#include "platform/ComponentRegistry.h"

void RegisterFightComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry;
  ComponentRegistry::Register<cFightingFish>("cFightingFish");
  ComponentRegistry::Register<cFishAnimation>("cFishAnimation");
  ComponentRegistry::Register<RageSystem>("RageSystem").Field("m_RageGage", &RageSystem::m_RageGage);
  ComponentRegistry::Register<PerpectHoldingSystem>("PerpectHoldingSystem")
      .Field("counter_perfect_holding", &PerpectHoldingSystem::counter_perfect_holding);
  ComponentRegistry::Register<IngameResult>("IngameResult");
  ComponentRegistry::Register<LandingX>("LandingX");
  ComponentRegistry::Register<RetryObj>("RetryObj").Field("bRetryWait", &RetryObj::bRetryWait);
  ComponentRegistry::Register<LandingFishRotate>("LandingFishRotate")
      .Field("bEnable", &LandingFishRotate::bEnable);
}

void InstallFight() {
  RegisterFightComponents();
  auto fight = std::make_shared<FightSubsystem>();
  Subsystems::Install<IReel>(fight);
  Subsystems::Install<IFightingFish>(fight);
  Subsystems::Install<IFightDisplay>(fight);
  Subsystems::Install<IFightSkills>(fight);
  Subsystems::Install<IAfterFight>(fight);
}

void ResetFightState() {
  GameDataObject::GetInstance()->m_Fish.reset();
  FightHud::ResetForTests();
  ResetSafeDivideLog();
}
