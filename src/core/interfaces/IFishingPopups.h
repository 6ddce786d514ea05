#pragma once
// What the lower layers may ask of the fishing scene's popups: supply, inventory and repair.
// Filled by subsystem 6: the fishing scene's controller (Ingame) while it lives; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"

class IFishingPopups {
 public:
  static constexpr const char* kName = "IFishingPopups";
  static constexpr int kSubsystem = 6;
  virtual ~IFishingPopups() = default;

  /// Closes the fishing scene's popup of that kind ("SupplyEmpty", "ExtandInven"). Nothing when unavailable.
  virtual void CloseFishPopup(const std::string& popUpType) {
    Subsystems::Skipped(this, "IFishingPopups.CloseFishPopup", popUpType);
  }
  /// Opens the fishing scene's popup of that kind ("SupplyEmpty", "NoLastSupplyItem", ...); the scene
  /// itself keeps it shut during a tutorial. Nothing when unavailable.
  virtual void ShowFishPopup(const std::string& popUpType) {
    Subsystems::Skipped(this, "IFishingPopups.ShowFishPopup", popUpType);
  }
  /// Fills the quick-supply offer ("Panel_popup_nobait"): two texts, the item's name, the currency
  /// icon and the price. Nothing when unavailable.
  virtual void SetSupplyPupupData(const std::string& text1, const std::string& text2,
                                  const std::string& itemName, const std::string& itemIcon,
                                  const std::string& price) {
    Subsystems::Skipped(this, "IFishingPopups.SetSupplyPupupData", text1, text2, itemName, itemIcon, price);
  }
  /// Fills the popup for a used-up supply with nothing to offer ("Panel_popup_nobait2"). Nothing when
  /// unavailable.
  virtual void SetNoLastSupplyItem(const std::string& text1, const std::string& text2) {
    Subsystems::Skipped(this, "IFishingPopups.SetNoLastSupplyItem", text1, text2);
  }
  /// Shows the fishing scene's repair popup object. Nothing when unavailable.
  virtual void ShowRepairPopup() { Subsystems::Skipped(this, "IFishingPopups.ShowRepairPopup"); }

  /// What an empty slot answers: each operation's default above, logged once.
  static IFishingPopups& StandIn() { return Subsystems::StandIn<IFishingPopups>(); }
};
