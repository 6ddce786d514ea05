#pragma once
// What the lower layers may ask of the fishing session (subsystem 6).
// Installed in Subsystems by that subsystem; changed only by it.

class IFishingSession {
 public:
  static constexpr const char* kName = "IFishingSession";
  virtual ~IFishingSession() = default;

  /// The fishing scene's share of the network-error clean-up during automatic fishing; false when the
  /// stage asks for nothing more, and when unavailable.
  virtual bool NetErrorStageReset() = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IFishingSession& StandIn();
};
