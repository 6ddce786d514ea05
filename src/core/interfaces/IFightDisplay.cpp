/*
 * Answers the fight's gauge operations without touching a display: each call hands its own name to
 * Subsystems::LogUnboundCall and drops its arguments. Nothing is kept between calls, so their
 * order does not matter here.
 */
#include "core/interfaces/IFightDisplay.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForFightDisplay final : public IFightDisplay {
 public:
  void SetFishHealthUI(eFightingFishState, float, float, bool) override {
    Subsystems::LogUnboundCall("IFightDisplay.SetFishHealthUI");
  }
  float SetTensionUI(float) override {
    Subsystems::LogUnboundCall("IFightDisplay.SetTensionUI");
    // The ratio is fixed, not computed: a tension of 5 and one of 50 both give 0, which reads like
    // a slack line to the caller.
    return 0;
  }
  void SetFishDistance(const std::string&) override {
    Subsystems::LogUnboundCall("IFightDisplay.SetFishDistance");
  }
  void InitRageGage() override { Subsystems::LogUnboundCall("IFightDisplay.InitRageGage"); }
  void InitProgressBar() override { Subsystems::LogUnboundCall("IFightDisplay.InitProgressBar"); }
  void InitHoldingEffect() override { Subsystems::LogUnboundCall("IFightDisplay.InitHoldingEffect"); }
  void ResetPerfectHoldCounter() override {
    Subsystems::LogUnboundCall("IFightDisplay.ResetPerfectHoldCounter");
  }
  void ArmTensionWarning() override { Subsystems::LogUnboundCall("IFightDisplay.ArmTensionWarning"); }
};

}  // namespace

IFightDisplay& IFightDisplay::StandIn() {
  static StandInForFightDisplay standIn;
  return standIn;
}
