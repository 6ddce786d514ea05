#pragma once
// What the lower layers may ask of the fishing fight, landing and results (subsystem 7).
// Installed in Subsystems by that subsystem; changed only by it.

class IFight {
 public:
  static constexpr const char* kName = "IFight";
  virtual ~IFight() = default;

  // No operation is called from below yet.

  /// What an empty slot answers: logs each operation once and returns its default.
  static IFight& StandIn();
};
