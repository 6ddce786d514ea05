#pragma once
// What the lower layers may ask of the fight's gauges: the fish's health, the rage gauge and the
// perfect hold. Filled by subsystem 7; changed only by it.
#include "core/records/eFightingFishState.h"

class IFightDisplay {
 public:
  static constexpr const char* kName = "IFightDisplay";
  static constexpr int kSubsystem = 7;
  virtual ~IFightDisplay() = default;

  /// Sets the fish's health gauge to `remainStrength` for the state, showing `damage` (a
  /// critical one when `critical`). Nothing when unavailable.
  virtual void SetFishHealthUI(eFightingFishState state, float remainStrength, float damage,
                               bool critical) = 0;
  /// Empties the rage gauge. Nothing when unavailable.
  virtual void InitRageGage() = 0;
  /// Empties the perfect-hold gauge and ends holding. Nothing when unavailable.
  virtual void InitProgressBar() = 0;
  /// Hides the four hold judgements. Nothing when unavailable.
  virtual void InitHoldingEffect() = 0;
  /// Sets the consecutive perfect-hold count to 0. Nothing when unavailable.
  virtual void ResetPerfectHoldCounter() = 0;
  /// Shows the line's tension at `value` percent. Nothing when unavailable.
  virtual void SetTensionUI(float value) = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IFightDisplay& StandIn();
};
