#pragma once
// What the lower layers may ask of the inventory grid: its cells.
// Filled by subsystem 8; changed only by it.
#include "core/records/InventorySlots.h"

class IInventoryGrid {
 public:
  static constexpr const char* kName = "IInventoryGrid";
  static constexpr int kSubsystem = 8;
  virtual ~IInventoryGrid() = default;

  /// Rebuilds the my-info item grid from the owned items. Nothing when unavailable.
  virtual void CreateItemPenal(const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) = 0;
  /// Rebuilds the my-info supply grid from the owned supplies. Nothing when unavailable.
  virtual void CreateSupplyItem(const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) = 0;
  /// Rebuilds the my-info coupon grid. Nothing when unavailable.
  virtual void CreateCuponItem() = 0;

  /// What an empty slot answers while subsystem 8 is not installed: logs each operation once
  /// and returns its default.
  static IInventoryGrid& StandIn();
};
