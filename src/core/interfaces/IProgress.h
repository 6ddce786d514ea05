#pragma once
// What the lower layers may ask of quests, tutorial, attendance, collection and raids (subsystem 13).
// Installed in Subsystems by that subsystem; changed only by it.

class IProgress {
 public:
  static constexpr const char* kName = "IProgress";
  virtual ~IProgress() = default;

  /// Opens the level-up popup (`landing`: over the catch result). Nothing when unavailable.
  virtual void ShowLevelPopUp(bool landing) = 0;
  /// Per frame: shows the first queued quest completion when no completion popup is open.
  /// Nothing when unavailable.
  virtual void CheckCompQuest() = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IProgress& StandIn();
};
