#pragma once
// What the lower layers may ask of the my-info screen, inventory and item details (subsystem 8).
// Installed in Subsystems by that subsystem; changed only by it.
#include <string>

class IInventory {
 public:
  static constexpr const char* kName = "IInventory";
  virtual ~IInventory() = default;

  /// Redraws the my-info screen's worn equipment and costume slots. Nothing when unavailable.
  virtual void SetMyItemEquip() = 0;
  /// Redraws the my-info screen's worn supply slots. Nothing when unavailable.
  virtual void SetMyItemSupply() = 0;
  /// Names the newly worn skill of `category` ("9" up, "10" down, "11" side) in the worn-skill
  /// holder. Nothing when unavailable.
  virtual void SetWornSkillName(const std::string& category, const std::string& itemID) = 0;
  /// The my-info screen's step after an item sale. Nothing when unavailable.
  virtual void SellMyItem() = 0;
  /// The my-info screen's step after an inventory-slot purchase. Nothing when unavailable.
  virtual void BuyInventory() = 0;
  /// The my-info screen's step after a repair. Nothing when unavailable.
  virtual void RepairOk() = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IInventory& StandIn();
};
