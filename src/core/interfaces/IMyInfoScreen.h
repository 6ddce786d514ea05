#pragma once
// What the lower layers may ask of the my-info screen: its redraws and its selected category.
// Filled by subsystem 8; changed only by it.
#include <string>

class IMyInfoScreen {
 public:
  static constexpr const char* kName = "IMyInfoScreen";
  static constexpr int kSubsystem = 8;
  virtual ~IMyInfoScreen() = default;

  /// Redraws the my-info screen's worn equipment and costume slots. Nothing when unavailable.
  virtual void SetMyItemEquip() = 0;
  /// Redraws the my-info screen's worn supply slots. Nothing when unavailable.
  virtual void SetMyItemSupply() = 0;
  /// Shows the my-info tab strip with SharedObject2::m_MyRoomClickMenuIndex selected. Nothing when
  /// unavailable.
  virtual void ResetItemTap() = 0;
  /// The my-info screen's selected category ("0" to "11"); "" when none, and when unavailable.
  virtual std::string SelectedCategory() = 0;
  /// Sets the my-info screen's selected category. Nothing when unavailable.
  virtual void SetSelectedCategory(const std::string& category) = 0;

  /// What an empty slot answers while subsystem 8 is not installed: logs each operation once
  /// and returns its default.
  static IMyInfoScreen& StandIn();
};
