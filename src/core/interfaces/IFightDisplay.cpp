#include "core/interfaces/IFightDisplay.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForFightDisplay final : public IFightDisplay {
 public:
  void SetFishHealthUI(eFightingFishState, float, float, bool) override {
    Subsystems::LogUnboundCall("IFightDisplay.SetFishHealthUI");
  }
  void InitRageGage() override { Subsystems::LogUnboundCall("IFightDisplay.InitRageGage"); }
  void InitProgressBar() override { Subsystems::LogUnboundCall("IFightDisplay.InitProgressBar"); }
  void InitHoldingEffect() override { Subsystems::LogUnboundCall("IFightDisplay.InitHoldingEffect"); }
  void SetTensionUI(float) override { Subsystems::LogUnboundCall("IFightDisplay.SetTensionUI"); }
  void ResetPerfectHoldCounter() override {
    Subsystems::LogUnboundCall("IFightDisplay.ResetPerfectHoldCounter");
  }
};

}  // namespace

IFightDisplay& IFightDisplay::StandIn() {
  static StandInForFightDisplay standIn;
  return standIn;
}
