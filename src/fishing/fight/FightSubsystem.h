#pragma once
// Subsystem 7's answers to the lower layers. The fighting fish's state, the landed fish's model
// and the rage gauge's reset are real; every other operation answers as the stand-in does until
// it is built.
#include "core/interfaces/IFight.h"

class FightSubsystem final : public IFight {
 public:
  eFightingFishState GetFishState(engine::GameObject& fightingFish) override;
  void SetLandingFish(engine::GameObject& fish) override;
  void InitRageGage() override;

  void SetLandingFishX(engine::GameObject& fish) override { Later().SetLandingFishX(fish); }
  void SetReleaseFish(engine::GameObject& fish) override { Later().SetReleaseFish(fish); }
  void ShowResultExp() override { Later().ShowResultExp(); }
  void SetReelStartTension(float tension) override { Later().SetReelStartTension(tension); }
  void SetReleaseBtn() override { Later().SetReleaseBtn(); }
  void StartRetryWait() override { Later().StartRetryWait(); }

 private:
  // The operations not built yet: logged once each, with their stated defaults.
  static IFight& Later() { return IFight::StandIn(); }
};
