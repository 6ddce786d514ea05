#pragma once
// What the lower layers may ask of casting: the cast, its tension, its failure and the sale of a landed fish.
// Filled by subsystem 6; changed only by it.
#include <string>

class ICasting {
 public:
  static constexpr const char* kName = "ICasting";
  static constexpr int kSubsystem = 6;
  virtual ~ICasting() = default;

  /// Plays the cast whose answer has arrived. Nothing when unavailable.
  virtual void SetCastingEffect() = 0;
  /// Sets up the reel's tension for the fight that may follow. Nothing when unavailable.
  virtual void SetStartTension() = 0;
  /// Starts the cast again after an inventory check found room. Nothing when unavailable.
  virtual void StartCasting() = 0;
  /// Ends a cast that cannot go on (the fishing scene's CatchFail). Nothing when unavailable.
  virtual void CatchFail() = 0;
  /// Sells the landed fish `fishSeq`. Nothing when unavailable.
  virtual void SendSellFish(const std::string& fishSeq) = 0;

  /// What an empty slot answers while subsystem 6 is not installed: logs each operation once
  /// and returns its default.
  static ICasting& StandIn();
};
