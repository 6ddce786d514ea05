#pragma once
// What the lower layers may ask of the my-info screen, inventory and item details (subsystem 8).
// Installed in Subsystems by that subsystem; changed only by it.

class IInventory {
 public:
  static constexpr const char* kName = "IInventory";
  virtual ~IInventory() = default;

  // No operation is called from below yet.

  /// What an empty slot answers: logs each operation once and returns its default.
  static IInventory& StandIn();
};
