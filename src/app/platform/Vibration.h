#pragma once
// The game's vibration entry points: a numbered pattern of "VibInfo" played through the
// Android bridge, and the gate that keeps tension patterns from cutting a state vibration short.
#include <string>

class Vibration {
 public:
  /// Plays pattern `index` through "HostCom" (not during auto fishing) and logs its values. An
  /// unknown pattern plays nothing.
  static void SetVibrator(const std::string& index);
  /// The same, also during auto fishing, without the log line.
  static void SetForceVibrator(const std::string& index);
  /// The state-vibration gate, stepped once per frame by the tension display: true when no
  /// state vibration runs or the running one has lasted its pattern's length (which ends it).
  static bool CalculateVibTime(const std::string& index);
};
