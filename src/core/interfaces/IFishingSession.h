#pragma once
// What the lower layers may ask of the fishing session (subsystem 6).
// Installed in Subsystems by that subsystem; changed only by it.
#include <string>

class IFishingSession {
 public:
  static constexpr const char* kName = "IFishingSession";
  virtual ~IFishingSession() = default;

  /// The fishing scene's share of the network-error clean-up during automatic fishing; false when the
  /// stage asks for nothing more, and when unavailable.
  virtual bool NetErrorStageReset() = 0;
  /// Redraws the fishing scene's worn-kit display from the holders (`autoBtnCheck`: also the auto
  /// button). Nothing when unavailable.
  virtual void SetInventory(bool autoBtnCheck) = 0;
  /// Plays the cast whose answer has arrived. Nothing when unavailable.
  virtual void SetCastingEffect() = 0;
  /// Sets up the reel's tension for the fight that may follow. Nothing when unavailable.
  virtual void SetStartTension() = 0;
  /// Resets the auto-fishing panel after a supply report during auto fishing. Nothing when unavailable.
  virtual void ResetAutoFishingUI() = 0;
  /// Closes the fishing scene's popup of that kind ("SupplyEmpty", "ExtandInven"). Nothing when unavailable.
  virtual void CloseFishPopup(const std::string& popUpType) = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IFishingSession& StandIn();
};
