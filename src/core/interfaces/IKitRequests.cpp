/*
 * Logs the kit's request calls without sending anything, so a caller that waits for an answer gets
 * none from here.
 */
#include "core/interfaces/IKitRequests.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForKitRequests final : public IKitRequests {
 public:
  void SendMyEquipInfo(eScene) override { Subsystems::LogUnboundCall("IKitRequests.SendMyEquipInfo"); }
  // All three parameters have the same type, so the compiler will not catch swapped arguments, and
  // the log entry will not show them either: only the operation's name is passed on.
  void SendMyItemInfo(const std::string&, const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("IKitRequests.SendMyItemInfo");
  }
  void SendMyItemSupplyInfo(const std::string&) override {
    Subsystems::LogUnboundCall("IKitRequests.SendMyItemSupplyInfo");
  }
  void SendCouponList(const std::string&) override {
    Subsystems::LogUnboundCall("IKitRequests.SendCouponList");
  }
  void SendMyItemDetailInfo(const std::string&, eScene, const std::string&) override {
    Subsystems::LogUnboundCall("IKitRequests.SendMyItemDetailInfo");
  }
};

}  // namespace

IKitRequests& IKitRequests::StandIn() {
  static StandInForKitRequests standIn;
  return standIn;
}
