#pragma once
// What the lower layers may ask of the inventory grid: its cells.
// Filled by subsystem 8; changed only by it.
#include "core/interfaces/Subsystems.h"
#include "core/records/InventorySlots.h"

class IInventoryGrid {
 public:
  static constexpr const char* kName = "IInventoryGrid";
  static constexpr int kSubsystem = 8;
  virtual ~IInventoryGrid() = default;

  /// Rebuilds the my-info item grid from the owned items. Nothing when unavailable.
  virtual void CreateItemPenal(const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) {
    Subsystems::Skipped(this, "IInventoryGrid.CreateItemPenal", emptySlot, nextSlot);
  }
  /// Rebuilds the my-info supply grid from the owned supplies. Nothing when unavailable.
  virtual void CreateSupplyItem(const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) {
    Subsystems::Skipped(this, "IInventoryGrid.CreateSupplyItem", emptySlot, nextSlot);
  }
  /// Rebuilds the my-info coupon grid. Nothing when unavailable.
  virtual void CreateCuponItem() { Subsystems::Skipped(this, "IInventoryGrid.CreateCuponItem"); }

  /// What an empty slot answers: each operation's default above, logged once.
  static IInventoryGrid& StandIn() { return Subsystems::StandIn<IInventoryGrid>(); }
};
