#include "core/interfaces/IUpgrade.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForUpgrade final : public IUpgrade {
 public:
  void SendExecGorwCostome(const std::string&) override {
    Subsystems::LogUnboundCall("IUpgrade.SendExecGorwCostome");
  }
};

}  // namespace

IUpgrade& IUpgrade::StandIn() {
  static StandInForUpgrade standIn;
  return standIn;
}
