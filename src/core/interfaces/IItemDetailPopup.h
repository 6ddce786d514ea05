#pragma once
// What the lower layers may ask of the item detail popup.
// Filled by subsystem 8; changed only by it.
#include "core/interfaces/Subsystems.h"
#include "platform/GameObject.h"

class IItemDetailPopup {
 public:
  static constexpr const char* kName = "IItemDetailPopup";
  static constexpr int kSubsystem = 8;
  virtual ~IItemDetailPopup() = default;

  /// Whether the inspected item's wear button wears (true) or takes off. Nothing when unavailable.
  virtual void SetEquipNoEquip(bool fromGrid) {
    Subsystems::Skipped(this, "IItemDetailPopup.SetEquipNoEquip", fromGrid);
  }
  /// Whether the open my-info detail popup was opened from the owned grid (its wear button
  /// wears) rather than from a worn slot (it takes off); true when unavailable.
  virtual bool EquipNoEquip() {
    Subsystems::Skipped(this, "IItemDetailPopup.EquipNoEquip");
    return true;
  }
  /// Opens the my-info detail popup for a rod or float. Nothing when unavailable.
  virtual void ShowEquipDetail() { Subsystems::Skipped(this, "IItemDetailPopup.ShowEquipDetail"); }
  /// Opens it for a top or pants. Nothing when unavailable.
  virtual void ShowCosDetail() { Subsystems::Skipped(this, "IItemDetailPopup.ShowCosDetail"); }
  /// Opens it for hair or an accessory. Nothing when unavailable.
  virtual void ShowSkillDetail() { Subsystems::Skipped(this, "IItemDetailPopup.ShowSkillDetail"); }
  /// Opens it for a supply. Nothing when unavailable.
  virtual void ShowUseDetail() { Subsystems::Skipped(this, "IItemDetailPopup.ShowUseDetail"); }
  /// Lists the owned-item detail's stats in the popup `popup`. Nothing when unavailable.
  virtual void StatusDiaplay(engine::GameObject& popup) {
    Subsystems::Skipped(this, "IItemDetailPopup.StatusDiaplay", popup);
  }
  /// Hides the my-info item detail popup. Nothing when unavailable.
  virtual void HideDetailPopup() { Subsystems::Skipped(this, "IItemDetailPopup.HideDetailPopup"); }

  /// What an empty slot answers: each operation's default above, logged once.
  static IItemDetailPopup& StandIn() { return Subsystems::StandIn<IItemDetailPopup>(); }
};
