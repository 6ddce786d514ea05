#pragma once
// Subsystem 7's answers to the lower layers, one object filling four of the fight's roles: the
// fish being fought, the fight's gauges, the skills and the screens after a fight (the reel fills
// its own, IReel). Each of these spans several components or the hooked fish's data. The fish,
// the fight's gauges and skills, the rage gauge's reset, the perfect hold's resets, the turntable
// switch, the catch result, the failed landing and its retry, and the release are real;
// every other operation answers as its role's stand-in does until it is built.
#include <string>

#include "core/interfaces/IAfterFight.h"
#include "core/interfaces/IFightDisplay.h"
#include "core/interfaces/IFightSkills.h"
#include "core/interfaces/IFightingFish.h"

class FightSubsystem final : public IFightingFish,
                             public IFightDisplay,
                             public IFightSkills,
                             public IAfterFight {
 public:
  // IFightingFish
  void CreateFish(int iPer) override;
  void SetFishStrength(float remainStrength, float strength) override;
  void DestroyFightingFish() override;
  float NormalFishStrength() override;
  float FishRemainStrength() override;
  eFightingFishState GetFishState(engine::GameObject& fightingFish) override;
  void SetLandingFish(engine::GameObject& fish) override;
  engine::Vector3 FightingFishPos() override;
  void SetFishFullStrength(float strength) override;

  // IFightDisplay
  void SetFishHealthUI(eFightingFishState state, float remainStrength, float damage, bool critical) override;
  float SetTensionUI(float tension) override;
  void SetFishDistance(const std::string& distance) override;
  void InitRageGage() override;
  void InitProgressBar() override;
  void InitHoldingEffect() override;
  void ResetPerfectHoldCounter() override;
  void ArmTensionWarning() override;

  // IFightSkills
  void ResetSkillCoolTime() override;
  void SetSkillCoolTime() override;
  void OnSkillChargeEffect() override;
  void EndSkills() override;
  void HideSkillTouchUI() override;
  void CheckSkillEffectTime() override;
  void ShowSkillButtons(bool shown) override;

  // IAfterFight
  void StempInit() override;
  void SetLandingInfo() override;
  void SetLandingXFish(engine::GameObject& screen) override;
  void SetLandingFishRotate(engine::GameObject& fishtabbox, bool enable) override;
  void SetLandingFishX(engine::GameObject& fish) override;
  void SetReleaseFish(engine::GameObject& fish) override;
  void SetReleaseFishScene(const std::vector<GrowCostumeData>& growth) override;
  void ShowResultExp() override;
  void SetReleaseBtn() override;
  void ArmRetryHandOver() override;
  void RetryRefused() override;

 private:
  // The operations not built yet: logged once each, with their stated defaults.
  template <class I>
  static I& Later() {
    return I::StandIn();
  }
};
