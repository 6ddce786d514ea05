#pragma once
// What the lower layers may ask of the fight's gauges: the fish's health, the rage gauge and the
// perfect hold. Filled by subsystem 7; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"
#include "core/records/eFightingFishState.h"

class IFightDisplay {
 public:
  static constexpr const char* kName = "IFightDisplay";
  static constexpr int kSubsystem = 7;
  virtual ~IFightDisplay() = default;

  /// Sets the fish's health gauge to `remainStrength` for the state, showing `damage` (a
  /// critical one when `critical`). Nothing when unavailable.
  virtual void SetFishHealthUI(eFightingFishState state, float remainStrength, float damage, bool critical) {
    Subsystems::Skipped(this, "IFightDisplay.SetFishHealthUI", state, remainStrength, damage, critical);
  }
  /// Sets the tension gauge to `tension` over the fish's maximum tension, with its vibrations and
  /// alert; answers the ratio. 0 when unavailable.
  virtual float SetTensionUI(float tension) {
    Subsystems::Skipped(this, "IFightDisplay.SetTensionUI", tension);
    return 0;
  }
  /// Shows the fight distance `distance` (metres as text) with its spool sound. Nothing when
  /// unavailable.
  virtual void SetFishDistance(const std::string& distance) {
    Subsystems::Skipped(this, "IFightDisplay.SetFishDistance", distance);
  }
  /// Empties the rage gauge. Nothing when unavailable.
  virtual void InitRageGage() { Subsystems::Skipped(this, "IFightDisplay.InitRageGage"); }
  /// Empties the perfect-hold gauge and ends holding. Nothing when unavailable.
  virtual void InitProgressBar() { Subsystems::Skipped(this, "IFightDisplay.InitProgressBar"); }
  /// Hides the four hold judgements. Nothing when unavailable.
  virtual void InitHoldingEffect() { Subsystems::Skipped(this, "IFightDisplay.InitHoldingEffect"); }
  /// Sets the consecutive perfect-hold count to 0. Nothing when unavailable.
  virtual void ResetPerfectHoldCounter() {
    Subsystems::Skipped(this, "IFightDisplay.ResetPerfectHoldCounter");
  }
  /// Re-arms the tension warning for the next fight. Nothing when unavailable.
  virtual void ArmTensionWarning() { Subsystems::Skipped(this, "IFightDisplay.ArmTensionWarning"); }

  /// What an empty slot answers: each operation's default above, logged once.
  static IFightDisplay& StandIn() { return Subsystems::StandIn<IFightDisplay>(); }
};
