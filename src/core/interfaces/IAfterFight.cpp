/*
 * Supplies do-nothing answers for the after-fight screens: the overrides pass a fixed label to
 * Subsystems::LogUnboundCall and do no other work. Code that ends a fight can therefore call the
 * interface without first testing whether a screen is there to take the call.
 */
#include "core/interfaces/IAfterFight.h"

#include "core/interfaces/Subsystems.h"

namespace {

// The labels are plain strings that the compiler does not compare with the method names, so
// renaming an operation means changing its label by hand.
class StandInForAfterFight final : public IAfterFight {
 public:
  void StempInit() override { Subsystems::LogUnboundCall("IAfterFight.StempInit"); }
  void SetLandingInfo() override { Subsystems::LogUnboundCall("IAfterFight.SetLandingInfo"); }
  // The object is left unnamed because it is not read; the caller's screen stays as it was.
  void SetLandingXFish(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IAfterFight.SetLandingXFish");
  }
  void SetLandingFishRotate(engine::GameObject&, bool) override {
    Subsystems::LogUnboundCall("IAfterFight.SetLandingFishRotate");
  }
  void SetLandingFishX(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IAfterFight.SetLandingFishX");
  }
  void SetReleaseFish(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IAfterFight.SetReleaseFish");
  }
  void ShowResultExp() override { Subsystems::LogUnboundCall("IAfterFight.ShowResultExp"); }
  void SetReleaseBtn() override { Subsystems::LogUnboundCall("IAfterFight.SetReleaseBtn"); }
  void ArmRetryHandOver() override { Subsystems::LogUnboundCall("IAfterFight.ArmRetryHandOver"); }
  void RetryRefused() override { Subsystems::LogUnboundCall("IAfterFight.RetryRefused"); }
};

}  // namespace

IAfterFight& IAfterFight::StandIn() {
  static StandInForAfterFight standIn;
  return standIn;
}
