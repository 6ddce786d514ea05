#pragma once
// What the lower layers may ask of the device feedback: vibration and effect sounds.
// Filled by subsystem 4; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"

class IFeedback {
 public:
  static constexpr const char* kName = "IFeedback";
  static constexpr int kSubsystem = 4;
  virtual ~IFeedback() = default;

  /// Plays the numbered vibration pattern `index`. Nothing when unavailable.
  virtual void SetVibrator(const std::string& index) {
    Subsystems::Skipped(this, "IFeedback.SetVibrator", index);
  }
  /// Stops the running vibration. Nothing when unavailable.
  virtual void StopVibe() { Subsystems::Skipped(this, "IFeedback.StopVibe"); }
  /// Plays effect sound `index` of the sounds document once, unless effects are muted. Nothing
  /// when unavailable.
  virtual void PlayEffectSound(int index) { Subsystems::Skipped(this, "IFeedback.PlayEffectSound", index); }

  /// What an empty slot answers: each operation's default above, logged once.
  static IFeedback& StandIn() { return Subsystems::StandIn<IFeedback>(); }
};
