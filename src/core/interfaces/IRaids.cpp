/*
 * Accepts raid requests and drops them after logging the operation name, so nothing is sent and no
 * list is opened.
 */
#include "core/interfaces/IRaids.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForRaids final : public IRaids {
 public:
  void SetRaidListInMenu(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IRaids.SetRaidListInMenu");
  }
  void SendRaidInit(const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("IRaids.SendRaidInit");
  }
  void SendRaidRewardList(const std::string&) override {
    Subsystems::LogUnboundCall("IRaids.SendRaidRewardList");
  }
  void SendRaidInvite(const std::string&) override { Subsystems::LogUnboundCall("IRaids.SendRaidInvite"); }
  void SendRaidDealValue(const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("IRaids.SendRaidDealValue");
  }
  // Region, stage, scene and casting type are all ignored. The call returns normally and gives the
  // caller no sign that no cast went out, so no answer to sendScene results from it.
  void SendRaidCasting(int, int, eScene, int) override {
    Subsystems::LogUnboundCall("IRaids.SendRaidCasting");
  }
};

}  // namespace

IRaids& IRaids::StandIn() {
  static StandInForRaids standIn;
  return standIn;
}
