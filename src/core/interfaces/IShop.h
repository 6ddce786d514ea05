#pragma once
// What the lower layers may ask of shops, store purchases and the lucky machine (subsystem 10).
// Installed in Subsystems by that subsystem; changed only by it.
#include <string>
#include <vector>

#include "platform/GameObject.h"

class IShop {
 public:
  static constexpr const char* kName = "IShop";
  static constexpr int kSubsystem = 10;
  virtual ~IShop() = default;

  /// Opens the caught chest `fishingSeq` ("open_treasure"). Nothing when unavailable.
  virtual void SendTreasureOpen(const std::string& fishingSeq) = 0;
  /// Asks for the level-up shop's products. Nothing when unavailable.
  virtual void SendLevShop() = 0;
  /// Asks for the daily direct-buy offer of the store `store`. Nothing when unavailable.
  virtual void SendDirectBuyInfo(const std::string& store) = 0;
  /// Redraws the lucky machine's user panel ("LuckData"). Nothing when unavailable.
  virtual void SetUserInfoData() = 0;
  /// Redraws the shop's worn equipment and costume slots. Nothing when unavailable.
  virtual void SetEquipPenal() = 0;
  /// Redraws the shop's worn supply slots. Nothing when unavailable.
  virtual void SetSupplyItemPenal() = 0;

  /// Shows the shop's single-item detail panel for the own item clicked last. Nothing when
  /// unavailable.
  virtual void MyEquipItemDetailInfo() = 0;
  /// The item category of the shop's worn slot pressed last; "" when unavailable.
  virtual std::string SelectCtg() = 0;
  /// Sets the item category of the own item whose detail the shop asks for next. Nothing when
  /// unavailable.
  virtual void SetSelectCtg(const std::string& category) = 0;
  /// Whether the shop's tab marker `marker` ("OEquip", "OUse", "OCos" or "OSkill") is shown: the
  /// tab it marks is the one showing. False when unavailable.
  virtual bool TabMarkerShown(const std::string& marker) = 0;

  /// Registers the store's products (consumables, in this order) and starts the store, unless it
  /// is already set up. Nothing when unavailable.
  virtual void SingleTonInit(const std::vector<std::string>& iap_ids) = 0;
  /// Asks for the quick-supply offer of `itemID` (category "Line", "Bait" or "GBait"); the answer
  /// opens its popup. Nothing when unavailable.
  virtual void SendFastSupplyItemInfo(const std::string& itemID, const std::string& category) = 0;

  /// The maximum-growth button "Button_maxupgrade" of the shop's single-item detail panel
  /// (`fromPackage`: the last item detail came from a package row) or of its product detail
  /// popup; null when unavailable.
  virtual engine::GameObject* ShopGrowthButton(bool fromPackage) = 0;
  /// Shows the shop's maximum-growth popup and returns it; null when unavailable.
  virtual engine::GameObject* ShowUpgradeDetailPopup() = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IShop& StandIn();
};
