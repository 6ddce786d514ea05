#include "core/interfaces/IUpgrade.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForUpgrade final : public IUpgrade {
 public:
  void SendExecGorwCostome(const std::string&) override {
    Subsystems::LogUnboundCall("IUpgrade.SendExecGorwCostome");
  }
  void SetMaxGrowthButton(engine::GameObject&, const std::string&, const std::string&,
                          const std::string&) override {
    Subsystems::LogUnboundCall("IUpgrade.SetMaxGrowthButton");
  }
};

}  // namespace

IUpgrade& IUpgrade::StandIn() {
  static StandInForUpgrade standIn;
  return standIn;
}
