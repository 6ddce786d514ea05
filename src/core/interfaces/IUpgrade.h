#pragma once
// What the lower layers may ask of item upgrades (subsystem 9).
// Installed in Subsystems by that subsystem; changed only by it.
#include <string>

class IUpgrade {
 public:
  static constexpr const char* kName = "IUpgrade";
  static constexpr int kSubsystem = 9;
  virtual ~IUpgrade() = default;

  /// Turns the landed fish `fishingSeq` into costume growth ("exec_grow_costume"); its answer
  /// opens the release scene. Nothing when unavailable.
  virtual void SendExecGorwCostome(const std::string& fishingSeq) = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IUpgrade& StandIn();
};
