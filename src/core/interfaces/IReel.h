#pragma once
// What the lower layers may ask of the fight's reel (the outer reel's cReel2 on "Reel_BG").
// Filled by subsystem 7; changed only by it.

#include "core/interfaces/Subsystems.h"

class IReel {
 public:
  static constexpr const char* kName = "IReel";
  static constexpr int kSubsystem = 7;
  virtual ~IReel() = default;

  /// Re-initialises the reel for a new fight. Nothing when unavailable.
  virtual void InitializeReel() { Subsystems::Skipped(this, "IReel.InitializeReel"); }
  /// Sets the reel's accumulated start tension. Nothing when unavailable.
  virtual void SetReelStartTension(float tension) {
    Subsystems::Skipped(this, "IReel.SetReelStartTension", tension);
  }
  /// Hides the reel's over-holding effect. Nothing when unavailable.
  virtual void ResetPerpectOverHoldingEffect() {
    Subsystems::Skipped(this, "IReel.ResetPerpectOverHoldingEffect");
  }
  /// Runs the reel's release step, as when the pointer is let go (auto fishing switched on).
  /// Nothing when unavailable.
  virtual void ReelFishingRelease() { Subsystems::Skipped(this, "IReel.ReelFishingRelease"); }

  /// What an empty slot answers: each operation's default above, logged once.
  static IReel& StandIn() { return Subsystems::StandIn<IReel>(); }
};
