#pragma once
// What the lower layers may ask of the item detail popup.
// Filled by subsystem 8; changed only by it.
#include "platform/GameObject.h"

class IItemDetailPopup {
 public:
  static constexpr const char* kName = "IItemDetailPopup";
  static constexpr int kSubsystem = 8;
  virtual ~IItemDetailPopup() = default;

  /// Whether the inspected item's wear button wears (true) or takes off. Nothing when unavailable.
  virtual void SetEquipNoEquip(bool fromGrid) = 0;
  /// Whether the open my-info detail popup was opened from the owned grid (its wear button
  /// wears) rather than from a worn slot (it takes off); true when unavailable.
  virtual bool EquipNoEquip() = 0;
  /// Opens the my-info detail popup for a rod or float. Nothing when unavailable.
  virtual void ShowEquipDetail() = 0;
  /// Opens it for a top or pants. Nothing when unavailable.
  virtual void ShowCosDetail() = 0;
  /// Opens it for hair or an accessory. Nothing when unavailable.
  virtual void ShowSkillDetail() = 0;
  /// Opens it for a supply. Nothing when unavailable.
  virtual void ShowUseDetail() = 0;
  /// Lists the owned-item detail's stats in the popup `popup`. Nothing when unavailable.
  virtual void StatusDiaplay(engine::GameObject& popup) = 0;
  /// Hides the my-info item detail popup. Nothing when unavailable.
  virtual void HideDetailPopup() = 0;

  /// What an empty slot answers while subsystem 8 is not installed: logs each operation once
  /// and returns its default.
  static IItemDetailPopup& StandIn();
};
