#include "core/interfaces/IInventory.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForInventory final : public IInventory {
 public:
  void SetMyItemEquip() override { Subsystems::LogUnboundCall("IInventory.SetMyItemEquip"); }
  void SetMyItemSupply() override { Subsystems::LogUnboundCall("IInventory.SetMyItemSupply"); }
  void SetWornSkillName(const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("IInventory.SetWornSkillName");
  }
  void SellMyItem() override { Subsystems::LogUnboundCall("IInventory.SellMyItem"); }
  void BuyInventory() override { Subsystems::LogUnboundCall("IInventory.BuyInventory"); }
  void RepairOk() override { Subsystems::LogUnboundCall("IInventory.RepairOk"); }
};

}  // namespace

IInventory& IInventory::StandIn() {
  static StandInForInventory standIn;
  return standIn;
}
