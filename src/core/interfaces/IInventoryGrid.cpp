/*
 * Accepts the grid rebuild calls and only logs them, so no cell is created and neither slot
 * argument is read.
 */
#include "core/interfaces/IInventoryGrid.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForInventoryGrid final : public IInventoryGrid {
 public:
  void CreateItemPenal(const CurSlotInfo&, const NextSlotData&) override {
    Subsystems::LogUnboundCall("IInventoryGrid.CreateItemPenal");
  }
  void CreateSupplyItem(const CurSlotInfo&, const NextSlotData&) override {
    Subsystems::LogUnboundCall("IInventoryGrid.CreateSupplyItem");
  }
  void CreateCuponItem() override { Subsystems::LogUnboundCall("IInventoryGrid.CreateCuponItem"); }
};

}  // namespace

IInventoryGrid& IInventoryGrid::StandIn() {
  static StandInForInventoryGrid standIn;
  return standIn;
}
