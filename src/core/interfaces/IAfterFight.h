#pragma once
// What the lower layers may ask of the screens after a fight: the catch result, the failed
// landing, the paid retry and the release. Filled by subsystem 7; changed only by it.
#include <vector>

#include "core/interfaces/Subsystems.h"
#include "core/records/GrowCostumeData.h"
#include "platform/GameObject.h"

class IAfterFight {
 public:
  static constexpr const char* kName = "IAfterFight";
  static constexpr int kSubsystem = 7;
  virtual ~IAfterFight() = default;

  /// Hides the catch result's stamps and new-record mark. Nothing when unavailable.
  virtual void StempInit() { Subsystems::Skipped(this, "IAfterFight.StempInit"); }
  /// Fills and runs the catch-result screen from the current catch. Nothing when unavailable.
  virtual void SetLandingInfo() { Subsystems::Skipped(this, "IAfterFight.SetLandingInfo"); }
  /// Fills the failed-landing screen component on `screen` (the fish or the trash one) from the
  /// lost catch. Nothing when unavailable.
  virtual void SetLandingXFish(engine::GameObject& screen) {
    Subsystems::Skipped(this, "IAfterFight.SetLandingXFish", screen);
  }
  /// Switches the landed-fish turntable on "fishtabbox" on or off. Nothing when unavailable.
  virtual void SetLandingFishRotate(engine::GameObject& fishtabbox, bool enable) {
    Subsystems::Skipped(this, "IAfterFight.SetLandingFishRotate", fishtabbox, enable);
  }
  /// Hands a fish model to the failed-landing screen ("landing_ani_1"). Nothing when unavailable.
  virtual void SetLandingFishX(engine::GameObject& fish) {
    Subsystems::Skipped(this, "IAfterFight.SetLandingFishX", fish);
  }
  /// Hands a fish model to the release screen ("Ingame/Release"). Nothing when unavailable.
  virtual void SetReleaseFish(engine::GameObject& fish) {
    Subsystems::Skipped(this, "IAfterFight.SetReleaseFish", fish);
  }
  /// Refills the release screen's growth list with `growth` (the release answer's entries, in its
  /// order) and switches the catch result to the release screen. Nothing when unavailable.
  virtual void SetReleaseFishScene(const std::vector<GrowCostumeData>& growth) {
    Subsystems::Skipped(this, "IAfterFight.SetReleaseFishScene", growth);
  }
  /// Fills the catch-result screen's experience bar from the new values and animates it. Nothing
  /// when unavailable.
  virtual void ShowResultExp() { Subsystems::Skipped(this, "IAfterFight.ShowResultExp"); }
  /// Shows the catch result's buttons for the kind of catch (IngameResult). Nothing when unavailable.
  virtual void SetReleaseBtn() { Subsystems::Skipped(this, "IAfterFight.SetReleaseBtn"); }
  /// Starts the failed-landing screen's 1.5-second wait before the retry (RetryObj). Nothing when
  /// unavailable.
  virtual void ArmRetryHandOver() { Subsystems::Skipped(this, "IAfterFight.ArmRetryHandOver"); }
  /// The retry was refused: the failed-landing screen's auto buttons come back. Nothing when
  /// unavailable.
  virtual void RetryRefused() { Subsystems::Skipped(this, "IAfterFight.RetryRefused"); }

  /// What an empty slot answers: each operation's default above, logged once.
  static IAfterFight& StandIn() { return Subsystems::StandIn<IAfterFight>(); }
};
