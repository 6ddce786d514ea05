#pragma once
// What the lower layers may ask of item upgrades (subsystem 9).
// Installed in Subsystems by that subsystem; changed only by it.

class IUpgrade {
 public:
  static constexpr const char* kName = "IUpgrade";
  static constexpr int kSubsystem = 9;
  virtual ~IUpgrade() = default;

  // No operation is called from below yet.

  /// What an empty slot answers: logs each operation once and returns its default.
  static IUpgrade& StandIn();
};
