#pragma once
// What the lower layers may ask of the device feedback: vibration and effect sounds.
// Filled by subsystem 4; changed only by it.
#include <string>

class IFeedback {
 public:
  static constexpr const char* kName = "IFeedback";
  static constexpr int kSubsystem = 4;
  virtual ~IFeedback() = default;

  /// Plays the numbered vibration pattern `index`. Nothing when unavailable.
  virtual void SetVibrator(const std::string& index) = 0;
  /// Stops the running vibration. Nothing when unavailable.
  virtual void StopVibe() = 0;
  /// Plays effect sound `index` of the sounds document once, unless effects are muted. Nothing
  /// when unavailable.
  virtual void PlayEffectSound(int index) = 0;

  /// What an empty slot answers while subsystem 4 is not installed: logs each operation once
  /// and returns its default.
  static IFeedback& StandIn();
};
