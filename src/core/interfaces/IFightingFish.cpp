/*
 * Stands for the hooked fish when no real one can be reached. Commands log their name and change
 * nothing, while queries log and return a fixed neutral value, so a strength set through this
 * object is never read back from it.
 */
#include "core/interfaces/IFightingFish.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForFightingFish final : public IFightingFish {
 public:
  void CreateFish(int) override { Subsystems::LogUnboundCall("IFightingFish.CreateFish"); }
  void SetFishStrength(float, float) override { Subsystems::LogUnboundCall("IFightingFish.SetFishStrength"); }
  void DestroyFightingFish() override { Subsystems::LogUnboundCall("IFightingFish.DestroyFightingFish"); }
  float NormalFishStrength() override {
    Subsystems::LogUnboundCall("IFightingFish.NormalFishStrength");
    // A caller that divides by this strength has to rule out 0 first.
    return 0;
  }
  float FishRemainStrength() override {
    Subsystems::LogUnboundCall("IFightingFish.FishRemainStrength");
    // Stays 0 even after SetFishStrength(80, 100), and equals the interface's answer for having no
    // fish.
    return 0;
  }
  eFightingFishState GetFishState(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IFightingFish.GetFishState");
    return eFightingFishState::eFightingFishState_Normal;
  }
  void SetLandingFish(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IFightingFish.SetLandingFish");
  }
  engine::Vector3 FightingFishPos() override {
    Subsystems::LogUnboundCall("IFightingFish.FightingFishPos");
    // The empty braces value-initialise the vector; the interface promises a zero position here.
    return {};
  }
  void SetFishFullStrength(float) override {
    Subsystems::LogUnboundCall("IFightingFish.SetFishFullStrength");
  }
};

}  // namespace

IFightingFish& IFightingFish::StandIn() {
  static StandInForFightingFish standIn;
  return standIn;
}
