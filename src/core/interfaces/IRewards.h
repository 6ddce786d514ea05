#pragma once
// What the lower layers may ask of the level-up popup, attendance and hot time.
// Filled by subsystem 13; changed only by it.

#include "core/interfaces/Subsystems.h"

class IRewards {
 public:
  static constexpr const char* kName = "IRewards";
  static constexpr int kSubsystem = 13;
  virtual ~IRewards() = default;

  /// Opens the level-up popup (`landing`: over the catch result). Nothing when unavailable.
  virtual void ShowLevelPopUp(bool landing) { Subsystems::Skipped(this, "IRewards.ShowLevelPopUp", landing); }
  /// Queues the new-stage popup ("StageOpen") when reaching `level` opens a stage. Nothing when
  /// unavailable.
  virtual void NewStagePopup(int level) { Subsystems::Skipped(this, "IRewards.NewStagePopup", level); }
  /// Asks for the attendance panel. Nothing when unavailable.
  virtual void SendAttendanceInfo() { Subsystems::Skipped(this, "IRewards.SendAttendanceInfo"); }
  /// Asks for the running hot times. Nothing when unavailable.
  virtual void SendHottimeInfo() { Subsystems::Skipped(this, "IRewards.SendHottimeInfo"); }

  /// What an empty slot answers: each operation's default above, logged once.
  static IRewards& StandIn() { return Subsystems::StandIn<IRewards>(); }
};
