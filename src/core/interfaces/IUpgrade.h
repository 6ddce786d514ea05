#pragma once
// What the lower layers may ask of item upgrades (subsystem 9).
// Installed in Subsystems by that subsystem; changed only by it.

#include <string>

class IUpgrade {
 public:
  static constexpr const char* kName = "IUpgrade";
  static constexpr int kSubsystem = 9;
  virtual ~IUpgrade() = default;

  /// Sends "exec_grow_costume" for the landed catch `fishSeq`: the release turns it into growth
  /// of the worn costume. Nothing when unavailable.
  virtual void SendExecGorwCostome(const std::string& fishSeq) = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IUpgrade& StandIn();
};
