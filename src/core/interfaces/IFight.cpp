/*
 * Provides the fight object used while no real one is installed. Its void operations log their
 * name and return, and the one query also gives a fixed answer, so callers need no null check on
 * the interface itself.
 */
#include "core/interfaces/IFight.h"

#include "core/interfaces/Subsystems.h"

namespace {

// IFight's operations are pure virtual, so a new one there must be overridden here before StandIn
// can create its object.
class StandInForFight final : public IFight {
 public:
  void SetLandingFishX(engine::GameObject&) override { Subsystems::LogUnboundCall("IFight.SetLandingFishX"); }
  void SetReleaseFish(engine::GameObject&) override { Subsystems::LogUnboundCall("IFight.SetReleaseFish"); }
  void SetLandingFish(engine::GameObject&) override { Subsystems::LogUnboundCall("IFight.SetLandingFish"); }
  eFightingFishState GetFishState(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IFight.GetFishState");
    // The passed object is not examined, so a caller cannot tell this answer from a fish that
    // really is in the Normal state.
    return eFightingFishState::eFightingFishState_Normal;
  }
  void ShowResultExp() override { Subsystems::LogUnboundCall("IFight.ShowResultExp"); }
  void InitRageGage() override { Subsystems::LogUnboundCall("IFight.InitRageGage"); }
  void SetReelStartTension(float) override { Subsystems::LogUnboundCall("IFight.SetReelStartTension"); }
  void SetReleaseBtn() override { Subsystems::LogUnboundCall("IFight.SetReleaseBtn"); }
  void StartRetryWait() override { Subsystems::LogUnboundCall("IFight.StartRetryWait"); }
};

}  // namespace

IFight& IFight::StandIn() {
  static StandInForFight standIn;
  return standIn;
}
