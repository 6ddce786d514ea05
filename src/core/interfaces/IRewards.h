#pragma once
// What the lower layers may ask of the level-up popup, attendance and hot time.
// Filled by subsystem 13; changed only by it.

class IRewards {
 public:
  static constexpr const char* kName = "IRewards";
  static constexpr int kSubsystem = 13;
  virtual ~IRewards() = default;

  /// Opens the level-up popup (`landing`: over the catch result). Nothing when unavailable.
  virtual void ShowLevelPopUp(bool landing) = 0;
  /// Queues the new-stage popup ("StageOpen") when reaching `level` opens a stage. Nothing when
  /// unavailable.
  virtual void NewStagePopup(int level) = 0;
  /// Asks for the attendance panel. Nothing when unavailable.
  virtual void SendAttendanceInfo() = 0;
  /// Asks for the running hot times. Nothing when unavailable.
  virtual void SendHottimeInfo() = 0;

  /// What an empty slot answers while subsystem 13 is not installed: logs each operation once
  /// and returns its default.
  static IRewards& StandIn();
};
