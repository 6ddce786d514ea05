#pragma once
// What the lower layers may ask of the fishing scene's display: the worn kit, the
// auto-fishing panel, the quest buttons and the tutorial.
// Filled by subsystem 6; changed only by it.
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
  /// Fills the fishing scene's quest buttons. Nothing when unavailable.
  virtual void SetQuestIcon() { Subsystems::Skipped(this, "IFishingScene.SetQuestIcon"); }
  /// Checks whether the next quest has opened. Nothing when unavailable.
  virtual void CheckNextQuest() { Subsystems::Skipped(this, "IFishingScene.CheckNextQuest"); }
  /// Ends tutorial `tutorialIndex` in the fishing scene ("4" only). Nothing when unavailable.
  virtual void StopTutorial(const std::string& tutorialIndex) {
    Subsystems::Skipped(this, "IFishingScene.StopTutorial", tutorialIndex);
  }
  /// Writes the three fight-skill levels on the fishing scene's labels. Nothing when unavailable.
  virtual void SetSkillLev(const std::string& upSkillLev, const std::string& downSkillLev,
                           const std::string& lefRigSkillLev) {
    Subsystems::Skipped(this, "IFishingScene.SetSkillLev", upSkillLev, downSkillLev, lefRigSkillLev);
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static IFishingScene& StandIn() { return Subsystems::StandIn<IFishingScene>(); }
};
