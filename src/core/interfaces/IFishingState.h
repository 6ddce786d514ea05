#pragma once
// What the lower layers may ask of the fishing state: the stage's phase and the character's.
// Filled by subsystem 6; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"
#include "core/records/eIngameState.h"

class IFishingState {
 public:
  static constexpr const char* kName = "IFishingState";
  static constexpr int kSubsystem = 6;
  virtual ~IFishingState() = default;

  /// The fishing scene's phase; eIngameState_Ready when unavailable.
  virtual eIngameState GameState() {
    Subsystems::Skipped(this, "IFishingState.GameState");
    return eIngameState::eIngameState_Ready;
  }
  /// Sets the fishing stage's phase. Nothing when unavailable.
  virtual void SetGameState(eIngameState state) {
    Subsystems::Skipped(this, "IFishingState.SetGameState", state);
  }
  /// Whether the character waits for a cast and may be touched; false when unavailable.
  virtual bool IsCharacterIdleTouch() {
    Subsystems::Skipped(this, "IFishingState.IsCharacterIdleTouch");
    return false;
  }
  /// Whether a landing is under way; false when unavailable.
  virtual bool IsStartLanding() {
    Subsystems::Skipped(this, "IFishingState.IsStartLanding");
    return false;
  }
  /// Whether the request-side fishing step (SharedObject2::g_CheckFishingState) is the step
  /// numbered `fishingStateValue` (4: the fight); false when unavailable.
  virtual bool CheckFishingStageByStateValue(int fishingStateValue) {
    Subsystems::Skipped(this, "IFishingState.CheckFishingStageByStateValue", fishingStateValue);
    return false;
  }
  /// The fishing scene's share of the network-error clean-up during automatic fishing; false when the
  /// stage asks for nothing more, and when unavailable.
  virtual bool NetErrorStageReset() {
    Subsystems::Skipped(this, "IFishingState.NetErrorStageReset");
    return false;
  }
  /// Sets the request-side fishing state (a FishingStateValue). Nothing when unavailable.
  virtual void SetCurrFishingState(int fishingStateValue) {
    Subsystems::Skipped(this, "IFishingState.SetCurrFishingState", fishingStateValue);
  }
  /// The fishing round's phase that the answers moving the round are matched against: the name of
  /// the request-side fishing step ("FISHING_CASTING", ...); "" when unavailable.
  virtual std::string RoundPhase() {
    Subsystems::Skipped(this, "IFishingState.RoundPhase");
    return {};
  }
  /// Stops the automatic recast that follows a finished round; nothing is sent. Nothing when
  /// unavailable.
  virtual void StopAutoFishingRestart() { Subsystems::Skipped(this, "IFishingState.StopAutoFishingRestart"); }

  /// What an empty slot answers: each operation's default above, logged once.
  static IFishingState& StandIn() { return Subsystems::StandIn<IFishingState>(); }
};
