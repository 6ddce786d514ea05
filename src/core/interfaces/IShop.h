#pragma once
// What the lower layers may ask of shops, store purchases and the lucky machine (subsystem 10).
// Installed in Subsystems by that subsystem; changed only by it.

class IShop {
 public:
  static constexpr const char* kName = "IShop";
  virtual ~IShop() = default;

  /// Asks for the level-up shop's products. Nothing when unavailable.
  virtual void SendLevShop() = 0;
  /// Redraws the shop's worn equipment and costume slots. Nothing when unavailable.
  virtual void SetEquipPenal() = 0;
  /// Redraws the shop's worn supply slots. Nothing when unavailable.
  virtual void SetSupplyItemPenal() = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IShop& StandIn();
};
