#pragma once
// The engine clock. Tests and headless runs step it; nothing reads the wall clock.
namespace engine {

class Time {
 public:
  /// Scaled seconds since start (double, so long sessions keep precision).
  static double time();
  /// Scaled duration of the current frame.
  static float deltaTime();
  static float unscaledDeltaTime();
  /// Unscaled seconds since start.
  static double realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static long long frameCount();
  /// Advances real time without a frame (tests of real-time waits).
  static void AdvanceRealtime(double seconds);
};

}  // namespace engine
