/*
 * Lets fight code drive a reel that does nothing but log the calls.
 */
#include "core/interfaces/IReel.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForReel final : public IReel {
 public:
  void InitializeReel() override { Subsystems::LogUnboundCall("IReel.InitializeReel"); }
  // The tension is not kept: after SetReelStartTension(5.0f) the object is the same as before, so
  // the order of reel calls does not matter here.
  void SetReelStartTension(float) override { Subsystems::LogUnboundCall("IReel.SetReelStartTension"); }
  void ResetPerpectOverHoldingEffect() override {
    Subsystems::LogUnboundCall("IReel.ResetPerpectOverHoldingEffect");
  }
  void ReelFishingRelease() override { Subsystems::LogUnboundCall("IReel.ReelFishingRelease"); }
};

}  // namespace

IReel& IReel::StandIn() {
  static StandInForReel standIn;
  return standIn;
}
