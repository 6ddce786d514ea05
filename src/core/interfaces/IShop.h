#pragma once
// What the lower layers may ask of shops, store purchases and the lucky machine (subsystem 10).
// Installed in Subsystems by that subsystem; changed only by it.
#include <string>
#include <vector>

#include "core/interfaces/Subsystems.h"
#include "platform/GameObject.h"

class IShop {
 public:
  static constexpr const char* kName = "IShop";
  static constexpr int kSubsystem = 10;
  virtual ~IShop() = default;

  /// Opens the caught chest `fishingSeq` ("open_treasure"). Nothing when unavailable.
  virtual void SendTreasureOpen(const std::string& fishingSeq) {
    Subsystems::Skipped(this, "IShop.SendTreasureOpen", fishingSeq);
  }
  /// Asks for the level-up shop's products. Nothing when unavailable.
  virtual void SendLevShop() { Subsystems::Skipped(this, "IShop.SendLevShop"); }
  /// Asks for the daily direct-buy offer of the store `store`. Nothing when unavailable.
  virtual void SendDirectBuyInfo(const std::string& store) {
    Subsystems::Skipped(this, "IShop.SendDirectBuyInfo", store);
  }
  /// Redraws the lucky machine's user panel ("LuckData"). Nothing when unavailable.
  virtual void SetUserInfoData() { Subsystems::Skipped(this, "IShop.SetUserInfoData"); }
  /// Redraws the shop's worn equipment and costume slots. Nothing when unavailable.
  virtual void SetEquipPenal() { Subsystems::Skipped(this, "IShop.SetEquipPenal"); }
  /// Redraws the shop's worn supply slots. Nothing when unavailable.
  virtual void SetSupplyItemPenal() { Subsystems::Skipped(this, "IShop.SetSupplyItemPenal"); }

  /// Shows the shop's single-item detail panel for the own item clicked last. Nothing when
  /// unavailable.
  virtual void MyEquipItemDetailInfo() { Subsystems::Skipped(this, "IShop.MyEquipItemDetailInfo"); }
  /// The item category of the shop's worn slot pressed last; "" when unavailable.
  virtual std::string SelectCtg() {
    Subsystems::Skipped(this, "IShop.SelectCtg");
    return {};
  }
  /// Sets the item category of the own item whose detail the shop asks for next. Nothing when
  /// unavailable.
  virtual void SetSelectCtg(const std::string& category) {
    Subsystems::Skipped(this, "IShop.SetSelectCtg", category);
  }
  /// Whether the shop's tab marker `marker` ("OEquip", "OUse", "OCos" or "OSkill") is shown: the
  /// tab it marks is the one showing. False when unavailable.
  virtual bool TabMarkerShown(const std::string& marker) {
    Subsystems::Skipped(this, "IShop.TabMarkerShown", marker);
    return false;
  }

  /// Registers the store's products (consumables, in this order) and starts the store, unless it
  /// is already set up. Nothing when unavailable.
  virtual void SingleTonInit(const std::vector<std::string>& iap_ids) {
    Subsystems::Skipped(this, "IShop.SingleTonInit", iap_ids);
  }
  /// Asks for the quick-supply offer of `itemID` (category "Line", "Bait" or "GBait"); the answer
  /// opens its popup. Nothing when unavailable.
  virtual void SendFastSupplyItemInfo(const std::string& itemID, const std::string& category) {
    Subsystems::Skipped(this, "IShop.SendFastSupplyItemInfo", itemID, category);
  }

  /// The maximum-growth button "Button_maxupgrade" of the shop's single-item detail panel
  /// (`fromPackage`: the last item detail came from a package row) or of its product detail
  /// popup; null when unavailable.
  virtual engine::GameObject* ShopGrowthButton(bool fromPackage) {
    Subsystems::Skipped(this, "IShop.ShopGrowthButton", fromPackage);
    return nullptr;
  }
  /// Shows the shop's maximum-growth popup and returns it; null when unavailable.
  virtual engine::GameObject* ShowUpgradeDetailPopup() {
    Subsystems::Skipped(this, "IShop.ShowUpgradeDetailPopup");
    return nullptr;
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static IShop& StandIn() { return Subsystems::StandIn<IShop>(); }
};
