#pragma once
// What the lower layers may ask of the my-info screen when an item answer arrives: sale,
// inventory purchase and repair.
// Filled by subsystem 8; changed only by it.

class IMyItemReplies {
 public:
  static constexpr const char* kName = "IMyItemReplies";
  static constexpr int kSubsystem = 8;
  virtual ~IMyItemReplies() = default;

  /// The my-info screen's step after an item sale. Nothing when unavailable.
  virtual void SellMyItem() = 0;
  /// The my-info screen's step after an inventory-slot purchase. Nothing when unavailable.
  virtual void BuyInventory() = 0;
  /// The my-info screen's step after a repair. Nothing when unavailable.
  virtual void RepairOk() = 0;

  /// What an empty slot answers while subsystem 8 is not installed: logs each operation once
  /// and returns its default.
  static IMyItemReplies& StandIn();
};
