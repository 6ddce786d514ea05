#pragma once
// What the lower layers may ask of the fight's reel (the outer reel's cReel2 on "Reel_BG").
// Filled by subsystem 7; changed only by it.

class IReel {
 public:
  static constexpr const char* kName = "IReel";
  static constexpr int kSubsystem = 7;
  virtual ~IReel() = default;

  /// Re-initialises the reel for a new fight. Nothing when unavailable.
  virtual void InitializeReel() = 0;
  /// Sets the reel's accumulated start tension. Nothing when unavailable.
  virtual void SetReelStartTension(float tension) = 0;
  /// Hides the reel's over-holding effect. Nothing when unavailable.
  virtual void ResetPerpectOverHoldingEffect() = 0;
  /// Runs the reel's release step, as when the pointer is let go (auto fishing switched on).
  /// Nothing when unavailable.
  virtual void ReelFishingRelease() = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IReel& StandIn();
};
