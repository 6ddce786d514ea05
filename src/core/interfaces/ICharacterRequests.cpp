/*
 * Logs the character's information requests instead of sending them, so a caller gets no answer as
 * a result of the call.
 */
#include "core/interfaces/ICharacterRequests.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForCharacterRequests final : public ICharacterRequests {
 public:
  void SendMainInfo(eScene) override { Subsystems::LogUnboundCall("ICharacterRequests.SendMainInfo"); }
  // Neither "room" nor "full" is reported back; a step that waits for the inventory answer is not
  // continued from here.
  void SendInventoryInfo(eScene, const std::string&) override {
    Subsystems::LogUnboundCall("ICharacterRequests.SendInventoryInfo");
  }
  void SendPurchaseInventorySlot(const std::string&) override {
    Subsystems::LogUnboundCall("ICharacterRequests.SendPurchaseInventorySlot");
  }
  void SendStatInfo() override { Subsystems::LogUnboundCall("ICharacterRequests.SendStatInfo"); }
};

}  // namespace

ICharacterRequests& ICharacterRequests::StandIn() {
  static StandInForCharacterRequests standIn;
  return standIn;
}
