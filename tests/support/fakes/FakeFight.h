/*
 * Plays every role of a fight in one object, so the order of calls across the roles can be checked
 * in a single list. Operations append text to that list, often with their arguments, and queries
 * answer from fields. Some fields are written by the operations themselves, such as the fish
 * strengths, and others only by the test. Calls that hand over a fish to be shown go to function
 * fields instead and leave no entry in the list.
 */
#pragma once
// The test fake of the fight's roles: the reel, the fish, the gauges, the skills and the screens
// after a fight. `calls` records the operations that only act, in order.
#include <functional>
#include <string>
#include <vector>

#include "core/interfaces/IAfterFight.h"
#include "core/interfaces/IFightDisplay.h"
#include "core/interfaces/IFightSkills.h"
#include "core/interfaces/IFightingFish.h"
#include "core/interfaces/IReel.h"
#include "support/fakes/InstallFake.h"

namespace testenv {

struct FakeFight final : IReel, IFightingFish, IFightDisplay, IFightSkills, IAfterFight {
  using Interfaces = Fills<IReel, IFightingFish, IFightDisplay, IFightSkills, IAfterFight>;
  std::vector<std::string> calls;
  // Takes the text by value and moves it into the list, so a freshly built string is not copied
  // again.
  void Call(std::string what) { calls.push_back(std::move(what)); }

  // IReel
  void InitializeReel() override { Call("InitializeReel"); }
  void SetReelStartTension(float tension) override {
    // std::to_string writes a float with six decimals, so a tension of 50 is recorded as
    // "SetReelStartTension(50.000000)". An expected string must use that form.
    Call("SetReelStartTension(" + std::to_string(tension) + ")");
  }
  void ResetPerpectOverHoldingEffect() override { Call("ResetPerpectOverHoldingEffect"); }
  void ReelFishingRelease() override { Call("ReelFishingRelease"); }

  // IFightingFish
  int createdPer = -100;  ///< start bonus of the last CreateFish
  float remainStrength = 0, strength = 0, normalStrength = 0;
  void CreateFish(int iPer) override {
    // The field starts at -100, so a start bonus of 0 can be told from no call at all.
    createdPer = iPer;
    Call("CreateFish(" + std::to_string(iPer) + ")");
  }
  // Stores both values, so FishRemainStrength answers with the new remainder at once. The recorded
  // text leaves the numbers out; a test reads them from the fields. normalStrength is not touched
  // and keeps what the test gave it.
  void SetFishStrength(float remain, float full) override {
    remainStrength = remain;
    strength = full;
    Call("SetFishStrength");
  }
  void DestroyFightingFish() override { Call("DestroyFightingFish"); }
  float NormalFishStrength() override { return normalStrength; }
  float FishRemainStrength() override { return remainStrength; }
  eFightingFishState fishState = eFightingFishState::eFightingFishState_Normal;
  eFightingFishState GetFishState(engine::GameObject&) override { return fishState; }
  std::function<void(engine::GameObject&)> setLandingFish;
  void SetLandingFish(engine::GameObject& fish) override { CallIfSet(setLandingFish, fish); }
  engine::Vector3 fightingFishPos{};
  engine::Vector3 FightingFishPos() override { return fightingFishPos; }
  void SetFishFullStrength(float full) override {
    // Changes the full strength alone; remainStrength keeps its value even when it is now larger
    // than the full one.
    strength = full;
    Call("SetFishFullStrength(" + std::to_string(full) + ")");
  }

  // IFightDisplay
  void SetFishHealthUI(eFightingFishState, float remain, float, bool) override {
    // Only the remaining strength is recorded, with six decimals; the state, the second float and
    // the flag are dropped.
    Call("SetFishHealthUI(" + std::to_string(remain) + ")");
  }
  int initRageGage = 0;
  void InitRageGage() override {
    // Counted as well as recorded, so a test can check the number of calls without searching the
    // list.
    ++initRageGage;
    Call("InitRageGage");
  }
  float tensionRatio = 0;
  float SetTensionUI(float tension) override {
    // The cast drops the fraction, so 49.9 is recorded as "SetTensionUI(49)".
    Call("SetTensionUI(" + std::to_string(static_cast<int>(tension)) + ")");
    // The ratio is not worked out from the tension: the caller gets whatever the test stored, 0 by
    // default.
    return tensionRatio;
  }
  void SetFishDistance(const std::string& distance) override { Call("SetFishDistance(" + distance + ")"); }
  void InitProgressBar() override { Call("InitProgressBar"); }
  void InitHoldingEffect() override { Call("InitHoldingEffect"); }
  void ResetPerfectHoldCounter() override { Call("ResetPerfectHoldCounter"); }
  void ArmTensionWarning() override { Call("ArmTensionWarning"); }

  // IFightSkills
  void ResetSkillCoolTime() override { Call("ResetSkillCoolTime"); }
  void SetSkillCoolTime() override { Call("SetSkillCoolTime"); }
  void OnSkillChargeEffect() override { Call("OnSkillChargeEffect"); }
  void EndSkills() override { Call("EndSkills"); }
  void HideSkillTouchUI() override { Call("HideSkillTouchUI"); }
  // Leaves no entry, so calls to it do not affect a comparison of the whole list.
  void CheckSkillEffectTime() override {}
  void ShowSkillButtons(bool shown) override {
    Call(std::string("ShowSkillButtons(") + (shown ? "true" : "false") + ")");
  }

  // IAfterFight
  void StempInit() override { Call("StempInit"); }
  void SetLandingInfo() override { Call("SetLandingInfo"); }
  void SetLandingXFish(engine::GameObject& screen) override {
    // Records the object's name, which lets a test see which screen was passed.
    Call("SetLandingXFish(" + screen.name() + ")");
  }
  void SetLandingFishRotate(engine::GameObject&, bool enable) override {
    Call(std::string("SetLandingFishRotate(") + (enable ? "true" : "false") + ")");
  }
  std::function<void(engine::GameObject&)> setLandingFishX;
  std::function<void(engine::GameObject&)> setReleaseFish;
  void SetLandingFishX(engine::GameObject& fish) override { CallIfSet(setLandingFishX, fish); }
  void SetReleaseFish(engine::GameObject& fish) override { CallIfSet(setReleaseFish, fish); }
  std::function<void()> showResultExp;
  void ShowResultExp() override { CallIfSet(showResultExp); }
  void SetReleaseBtn() override { Call("SetReleaseBtn"); }
  void ArmRetryHandOver() override { Call("ArmRetryHandOver"); }
  void RetryRefused() override { Call("RetryRefused"); }
};

}  // namespace testenv
