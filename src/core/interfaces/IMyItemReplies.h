#pragma once
// What the lower layers may ask of the my-info screen when an item answer arrives: sale,
// inventory purchase and repair.
// Filled by subsystem 8; changed only by it.

#include "core/interfaces/Subsystems.h"

class IMyItemReplies {
 public:
  static constexpr const char* kName = "IMyItemReplies";
  static constexpr int kSubsystem = 8;
  virtual ~IMyItemReplies() = default;

  /// The my-info screen's step after an item sale. Nothing when unavailable.
  virtual void SellMyItem() { Subsystems::Skipped(this, "IMyItemReplies.SellMyItem"); }
  /// The my-info screen's step after an inventory-slot purchase. Nothing when unavailable.
  virtual void BuyInventory() { Subsystems::Skipped(this, "IMyItemReplies.BuyInventory"); }
  /// The my-info screen's step after a repair. Nothing when unavailable.
  virtual void RepairOk() { Subsystems::Skipped(this, "IMyItemReplies.RepairOk"); }

  /// What an empty slot answers: each operation's default above, logged once.
  static IMyItemReplies& StandIn() { return Subsystems::StandIn<IMyItemReplies>(); }
};
