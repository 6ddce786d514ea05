#pragma once
// What the lower layers may ask of the screens after a fight: the catch result, the failed
// landing, the paid retry and the release. Filled by subsystem 7; changed only by it.
#include "platform/GameObject.h"

class IAfterFight {
 public:
  static constexpr const char* kName = "IAfterFight";
  static constexpr int kSubsystem = 7;
  virtual ~IAfterFight() = default;

  /// Hides the catch result's stamps and new-record mark. Nothing when unavailable.
  virtual void StempInit() = 0;
  /// Fills and runs the catch-result screen from the current catch. Nothing when unavailable.
  virtual void SetLandingInfo() = 0;
  /// Fills the failed-landing screen component on `screen` (the fish or the trash one) from the
  /// lost catch. Nothing when unavailable.
  virtual void SetLandingXFish(engine::GameObject& screen) = 0;
  /// Switches the landed-fish turntable on "fishtabbox" on or off. Nothing when unavailable.
  virtual void SetLandingFishRotate(engine::GameObject& fishtabbox, bool enable) = 0;
  /// Hands a fish model to the failed-landing screen ("landing_ani_1"). Nothing when unavailable.
  virtual void SetLandingFishX(engine::GameObject& fish) = 0;
  /// Hands a fish model to the release screen ("Ingame/Release"). Nothing when unavailable.
  virtual void SetReleaseFish(engine::GameObject& fish) = 0;
  /// Fills the catch-result screen's experience bar from the new values and animates it. Nothing
  /// when unavailable.
  virtual void ShowResultExp() = 0;
  /// Shows the catch result's buttons for the kind of catch (IngameResult). Nothing when unavailable.
  virtual void SetReleaseBtn() = 0;
  /// Starts the failed-landing screen's 1.5-second wait before the retry (RetryObj). Nothing when
  /// unavailable.
  virtual void ArmRetryHandOver() = 0;
  /// The retry was refused: the failed-landing screen's auto buttons come back. Nothing when
  /// unavailable.
  virtual void RetryRefused() = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IAfterFight& StandIn();
};
