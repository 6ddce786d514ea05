#pragma once
// What the lower layers may ask of casting: the cast, its tension and its failure.
// Filled by subsystem 6: the fishing scene's controller (Ingame) while it lives; changed only by it.
#include "core/interfaces/Subsystems.h"

class ICasting {
 public:
  static constexpr const char* kName = "ICasting";
  static constexpr int kSubsystem = 6;
  virtual ~ICasting() = default;

  /// Plays the cast whose answer has arrived. Nothing when unavailable.
  virtual void SetCastingEffect() { Subsystems::Skipped(this, "ICasting.SetCastingEffect"); }
  /// Sets up the reel's tension for the fight that may follow. Nothing when unavailable.
  virtual void SetStartTension() { Subsystems::Skipped(this, "ICasting.SetStartTension"); }
  /// Starts the cast again after an inventory check found room. Nothing when unavailable.
  virtual void StartCasting() { Subsystems::Skipped(this, "ICasting.StartCasting"); }
  /// Ends a cast that cannot go on (the fishing scene's CatchFail). Nothing when unavailable.
  virtual void CatchFail() { Subsystems::Skipped(this, "ICasting.CatchFail"); }

  /// What an empty slot answers: each operation's default above, logged once.
  static ICasting& StandIn() { return Subsystems::StandIn<ICasting>(); }
};
