#pragma once
// What the lower layers may ask of the my-info screen: its redraws and its selected category.
// Filled by subsystem 8; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"

class IMyInfoScreen {
 public:
  static constexpr const char* kName = "IMyInfoScreen";
  static constexpr int kSubsystem = 8;
  virtual ~IMyInfoScreen() = default;

  /// Redraws the my-info screen's worn equipment and costume slots. Nothing when unavailable.
  virtual void SetMyItemEquip() { Subsystems::Skipped(this, "IMyInfoScreen.SetMyItemEquip"); }
  /// Redraws the my-info screen's worn supply slots. Nothing when unavailable.
  virtual void SetMyItemSupply() { Subsystems::Skipped(this, "IMyInfoScreen.SetMyItemSupply"); }
  /// Shows the my-info tab strip with SharedObject2::m_MyRoomClickMenuIndex selected. Nothing when
  /// unavailable.
  virtual void ResetItemTap() { Subsystems::Skipped(this, "IMyInfoScreen.ResetItemTap"); }
  /// The my-info screen's selected category ("0" to "11"); "" when none, and when unavailable.
  virtual std::string SelectedCategory() {
    Subsystems::Skipped(this, "IMyInfoScreen.SelectedCategory");
    return {};
  }
  /// Sets the my-info screen's selected category. Nothing when unavailable.
  virtual void SetSelectedCategory(const std::string& category) {
    Subsystems::Skipped(this, "IMyInfoScreen.SetSelectedCategory", category);
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static IMyInfoScreen& StandIn() { return Subsystems::StandIn<IMyInfoScreen>(); }
};
