#pragma once
// What the lower layers may ask of the my-info screen, inventory and item details (subsystem 8).
// Installed in Subsystems by that subsystem; changed only by it.

class IInventory {
 public:
  static constexpr const char* kName = "IInventory";
  virtual ~IInventory() = default;

  /// The my-info screen's step after an item sale. Nothing when unavailable.
  virtual void SellMyItem() = 0;
  /// The my-info screen's step after an inventory-slot purchase. Nothing when unavailable.
  virtual void BuyInventory() = 0;
  /// The my-info screen's step after a repair. Nothing when unavailable.
  virtual void RepairOk() = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IInventory& StandIn();
};
