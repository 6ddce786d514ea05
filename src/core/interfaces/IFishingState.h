#pragma once
// What the lower layers may ask of the fishing state: the stage's phase and the character's.
// Filled by subsystem 6; changed only by it.
#include <string>

#include "core/records/eIngameState.h"

class IFishingState {
 public:
  static constexpr const char* kName = "IFishingState";
  static constexpr int kSubsystem = 6;
  virtual ~IFishingState() = default;

  /// The fishing scene's phase; eIngameState_Ready when unavailable.
  virtual eIngameState GameState() = 0;
  /// Sets the fishing stage's phase. Nothing when unavailable.
  virtual void SetGameState(eIngameState state) = 0;
  /// Whether the character waits for a cast and may be touched; false when unavailable.
  virtual bool IsCharacterIdleTouch() = 0;
  /// Whether a landing is under way; false when unavailable.
  virtual bool IsStartLanding() = 0;
  /// Whether the request-side fishing step (SharedObject2::g_CheckFishingState) is the step
  /// numbered `fishingStateValue` (4: the fight); false when unavailable.
  virtual bool CheckFishingStageByStateValue(int fishingStateValue) = 0;
  /// The fishing scene's share of the network-error clean-up during automatic fishing; false when the
  /// stage asks for nothing more, and when unavailable.
  virtual bool NetErrorStageReset() = 0;
  /// Sets the request-side fishing state (a FishingStateValue). Nothing when unavailable.
  virtual void SetCurrFishingState(int fishingStateValue) = 0;
  /// The fishing round's phase that the answers moving the round are matched against: the name of
  /// the request-side fishing step ("FISHING_CASTING", ...); "" when unavailable.
  virtual std::string RoundPhase() = 0;
  /// Stops the automatic recast that follows a finished round; nothing is sent. Nothing when
  /// unavailable.
  virtual void StopAutoFishingRestart() = 0;

  /// What an empty slot answers while subsystem 6 is not installed: logs each operation once
  /// and returns its default.
  static IFishingState& StandIn();
};
