#pragma once
// What the lower layers may ask of the fishing scene's display: the worn kit, the
// auto-fishing panel and the skill levels.
// Filled by subsystem 6: the fishing scene's controller (Ingame) while it lives; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"

class IFishingScene {
 public:
  static constexpr const char* kName = "IFishingScene";
  static constexpr int kSubsystem = 6;
  virtual ~IFishingScene() = default;

  /// Redraws the fishing scene's worn-kit display from the holders (`autoBtnCheck`: also the auto
  /// button). Nothing when unavailable.
  virtual void SetInventory(bool autoBtnCheck) {
    Subsystems::Skipped(this, "IFishingScene.SetInventory", autoBtnCheck);
  }
  /// Resets the auto-fishing panel after a supply report during auto fishing. Nothing when unavailable.
  virtual void ResetAutoFishingUI() { Subsystems::Skipped(this, "IFishingScene.ResetAutoFishingUI"); }
  /// The release screen is up: auto fishing stands still and its release button shows. Nothing
  /// when unavailable.
  virtual void ReleaseAutoBtn() { Subsystems::Skipped(this, "IFishingScene.ReleaseAutoBtn"); }
  /// Resets the fishing scene's objects and display. Nothing when unavailable.
  virtual void ResetIngame() { Subsystems::Skipped(this, "IFishingScene.ResetIngame"); }
  /// Writes the three fight-skill levels on the fishing scene's labels. Nothing when unavailable.
  virtual void SetSkillLev(const std::string& upSkillLev, const std::string& downSkillLev,
                           const std::string& lefRigSkillLev) {
    Subsystems::Skipped(this, "IFishingScene.SetSkillLev", upSkillLev, downSkillLev, lefRigSkillLev);
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static IFishingScene& StandIn() { return Subsystems::StandIn<IFishingScene>(); }
};
