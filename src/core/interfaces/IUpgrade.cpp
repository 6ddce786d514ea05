/*
 * Answers upgrade requests by dropping the arguments and reporting the operation's name to
 * Subsystems::LogUnboundCall, so no request is sent and the button passed in stays unchanged.
 */
#include "core/interfaces/IUpgrade.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForUpgrade final : public IUpgrade {
 public:
  void SendExecGorwCostome(const std::string&) override {
    // This text is the key the calls are counted under, so it keeps the method's exact spelling;
    // another spelling would be counted as a separate operation.
    Subsystems::LogUnboundCall("IUpgrade.SendExecGorwCostome");
  }
  void SetMaxGrowthButton(engine::GameObject&, const std::string&, const std::string&,
                          const std::string&) override {
    Subsystems::LogUnboundCall("IUpgrade.SetMaxGrowthButton");
  }
  void SendEnchantCost(const std::string&) override {
    Subsystems::LogUnboundCall("IUpgrade.SendEnchantCost");
  }
  void SendSkillEnchantInfo(const std::string&, eScene) override {
    Subsystems::LogUnboundCall("IUpgrade.SendSkillEnchantInfo");
  }
};

}  // namespace

IUpgrade& IUpgrade::StandIn() {
  static StandInForUpgrade standIn;
  return standIn;
}
