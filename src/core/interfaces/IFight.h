#pragma once
// What the lower layers may ask of the fishing fight, landing and results (subsystem 7).
// Installed in Subsystems by that subsystem; changed only by it.
#include <string>

#include "core/records/eFightingFishState.h"
#include "platform/GameObject.h"

class IFight {
 public:
  static constexpr const char* kName = "IFight";
  static constexpr int kSubsystem = 7;
  virtual ~IFight() = default;

  /// Hands a fish model to the failed-landing screen ("landing_ani_1"). Nothing when unavailable.
  virtual void SetLandingFishX(engine::GameObject& fish) = 0;
  /// Hands a fish model to the release screen ("Ingame/Release"). Nothing when unavailable.
  virtual void SetReleaseFish(engine::GameObject& fish) = 0;
  /// Gives the landed fish's model to the fish on the line, when there is one. Nothing when
  /// unavailable.
  virtual void SetLandingFish(engine::GameObject& fish) = 0;
  /// The state of the fighting-fish component on `fightingFish`; eFightingFishState_Normal when
  /// unavailable.
  virtual eFightingFishState GetFishState(engine::GameObject& fightingFish) = 0;
  /// Fills the catch-result screen's experience bar from the new values and animates it. Nothing
  /// when unavailable.
  virtual void ShowResultExp() = 0;
  /// Empties the rage gauge of "Ingame" (the end of every fight, won or lost). Nothing when
  /// unavailable.
  virtual void InitRageGage() = 0;

  // What the fishing answers hand to the fight (casting, retry and landing answers).
  /// Sets the fight reel's start tension ("Reel_BG"'s cReel2). Nothing when unavailable.
  virtual void SetReelStartTension(float tension) = 0;
  /// Shows the catch result's buttons for the kind of catch (IngameResult). Nothing when unavailable.
  virtual void SetReleaseBtn() = 0;
  /// Starts the failed-landing screen's 1.5-second wait before the retry (RetryObj). Nothing when
  /// unavailable.
  virtual void StartRetryWait() = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IFight& StandIn();
};
