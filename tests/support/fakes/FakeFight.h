#pragma once
// The test fake of IFight.
#include <functional>
#include <string>
#include <vector>

#include "core/interfaces/IFight.h"
#include "support/fakes/InstallFake.h"

namespace testenv {

struct FakeFight final : IFight {
  using Interfaces = Fills<IFight>;
  std::function<void(engine::GameObject&)> setLandingFishX;
  std::function<void(engine::GameObject&)> setReleaseFish;
  std::function<void(engine::GameObject&)> setLandingFish;
  void SetLandingFishX(engine::GameObject& fish) override { CallIfSet(setLandingFishX, fish); }
  void SetReleaseFish(engine::GameObject& fish) override { CallIfSet(setReleaseFish, fish); }
  void SetLandingFish(engine::GameObject& fish) override { CallIfSet(setLandingFish, fish); }
  eFightingFishState fishState = eFightingFishState::eFightingFishState_Normal;
  eFightingFishState GetFishState(engine::GameObject&) override { return fishState; }
  std::function<void()> showResultExp;
  void ShowResultExp() override { CallIfSet(showResultExp); }
  int initRageGage = 0;
  void InitRageGage() override { ++initRageGage; }
  // Fishing answers: `calls` records them.
  std::vector<std::string> calls;
  void SetReelStartTension(float tension) override {
    calls.push_back("SetReelStartTension(" + std::to_string(tension) + ")");
  }
  void SetReleaseBtn() override { calls.push_back("SetReleaseBtn"); }
  void StartRetryWait() override { calls.push_back("StartRetryWait"); }
};

}  // namespace testenv
