#pragma once
// What the lower layers may ask of the fishing scene's item popup.
// Filled by subsystem 8; changed only by it.
#include "core/interfaces/Subsystems.h"
#include "platform/GameObject.h"

class IIngameItemPopup {
 public:
  static constexpr const char* kName = "IIngameItemPopup";
  static constexpr int kSubsystem = 8;
  virtual ~IIngameItemPopup() = default;

  /// Rebuilds the rows of the fishing-scene item popup on `panel` from the owned items. Nothing
  /// when unavailable.
  virtual void CreateIngameItemPenal(engine::GameObject& panel) {
    Subsystems::Skipped(this, "IIngameItemPopup.CreateIngameItemPenal", panel);
  }
  /// The same from the owned supplies. Nothing when unavailable.
  virtual void CreateIngameSupplyPenal(engine::GameObject& panel) {
    Subsystems::Skipped(this, "IIngameItemPopup.CreateIngameSupplyPenal", panel);
  }
  /// Clears the worn accessory and redraws the fishing-scene item popup of `panel` unworn.
  /// Nothing when unavailable.
  virtual void IngameUnWearAcc(engine::GameObject& panel) {
    Subsystems::Skipped(this, "IIngameItemPopup.IngameUnWearAcc", panel);
  }
  /// Clears the worn ground bait and redraws the fishing-scene item popup of `panel` unworn.
  /// Nothing when unavailable.
  virtual void IngameUnWearGbait(engine::GameObject& panel) {
    Subsystems::Skipped(this, "IIngameItemPopup.IngameUnWearGbait", panel);
  }
  /// Blanks the ground-bait popup `panel` after its ground bait was taken off. Nothing when
  /// unavailable.
  virtual void GBaitUnWear(engine::GameObject& panel) {
    Subsystems::Skipped(this, "IIngameItemPopup.GBaitUnWear", panel);
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static IIngameItemPopup& StandIn() { return Subsystems::StandIn<IIngameItemPopup>(); }
};
