#include "core/interfaces/IInventory.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForInventory final : public IInventory {
 public:
  void SellMyItem() override { Subsystems::LogUnboundCall("IInventory.SellMyItem"); }
  void BuyInventory() override { Subsystems::LogUnboundCall("IInventory.BuyInventory"); }
  void RepairOk() override { Subsystems::LogUnboundCall("IInventory.RepairOk"); }
};

}  // namespace

IInventory& IInventory::StandIn() {
  static StandInForInventory standIn;
  return standIn;
}
