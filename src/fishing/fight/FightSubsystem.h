#pragma once
// Subsystem 7's answers to the lower layers, one object filling the fight's five roles: the reel,
// the fish being fought, the fight's gauges, the skills and the screens after a fight. The fish,
// the rage gauge's reset, the hold counter and the turntable switch are real; every other
// operation answers as its role's stand-in does until it is built.
#include <string>

#include "core/interfaces/IAfterFight.h"
#include "core/interfaces/IFightDisplay.h"
#include "core/interfaces/IFightSkills.h"
#include "core/interfaces/IFightingFish.h"
#include "core/interfaces/IReel.h"

class FightSubsystem final : public IReel,
                             public IFightingFish,
                             public IFightDisplay,
                             public IFightSkills,
                             public IAfterFight {
 public:
  // IReel
  void InitializeReel() override { Later<IReel>().InitializeReel(); }
  void SetReelStartTension(float tension) override { Later<IReel>().SetReelStartTension(tension); }
  void ResetPerpectOverHoldingEffect() override { Later<IReel>().ResetPerpectOverHoldingEffect(); }

  // IFightingFish
  void CreateFish(int iPer) override;
  void SetFishStrength(float remainStrength, float strength) override;
  void DestroyFightingFish() override;
  float NormalFishStrength() override;
  float FishRemainStrength() override;
  eFightingFishState GetFishState(engine::GameObject& fightingFish) override;
  void SetLandingFish(engine::GameObject& fish) override;

  // IFightDisplay
  void SetFishHealthUI(eFightingFishState state, float remainStrength, float damage, bool critical) override {
    Later<IFightDisplay>().SetFishHealthUI(state, remainStrength, damage, critical);
  }
  void InitRageGage() override;
  void InitProgressBar() override { Later<IFightDisplay>().InitProgressBar(); }
  void InitHoldingEffect() override { Later<IFightDisplay>().InitHoldingEffect(); }
  void ResetPerfectHoldCounter() override;
  void SetTensionUI(float value) override { Later<IFightDisplay>().SetTensionUI(value); }

  // IFightSkills
  void ResetSkillCoolTime() override { Later<IFightSkills>().ResetSkillCoolTime(); }
  void SetSkillCoolTime() override { Later<IFightSkills>().SetSkillCoolTime(); }
  void OnSkillChargeEffect() override { Later<IFightSkills>().OnSkillChargeEffect(); }
  void EndSkills() override { Later<IFightSkills>().EndSkills(); }
  void HideSkillTouchUI() override { Later<IFightSkills>().HideSkillTouchUI(); }
  void CheckSkillEffectTime() override { Later<IFightSkills>().CheckSkillEffectTime(); }

  // IAfterFight
  void StempInit() override { Later<IAfterFight>().StempInit(); }
  void SetLandingInfo() override { Later<IAfterFight>().SetLandingInfo(); }
  void SetLandingXFish() override { Later<IAfterFight>().SetLandingXFish(); }
  void SetLandingFishRotate(engine::GameObject& fishtabbox, bool enable) override;
  void SetLandingFishX(engine::GameObject& fish) override { Later<IAfterFight>().SetLandingFishX(fish); }
  void SetReleaseFish(engine::GameObject& fish) override { Later<IAfterFight>().SetReleaseFish(fish); }
  void ShowResultExp() override { Later<IAfterFight>().ShowResultExp(); }
  void SetReleaseBtn() override { Later<IAfterFight>().SetReleaseBtn(); }
  void StartRetryWait() override { Later<IAfterFight>().StartRetryWait(); }

 private:
  // The operations not built yet: logged once each, with their stated defaults.
  template <class I>
  static I& Later() {
    return I::StandIn();
  }
};
