#pragma once
// What the lower layers may ask of the fishing scene's display: the worn kit, the
// auto-fishing panel, the quest buttons and the tutorial.
// Filled by subsystem 6; changed only by it.
#include <string>

class IFishingScene {
 public:
  static constexpr const char* kName = "IFishingScene";
  static constexpr int kSubsystem = 6;
  virtual ~IFishingScene() = default;

  /// Redraws the fishing scene's worn-kit display from the holders (`autoBtnCheck`: also the auto
  /// button). Nothing when unavailable.
  virtual void SetInventory(bool autoBtnCheck) = 0;
  /// Resets the auto-fishing panel after a supply report during auto fishing. Nothing when unavailable.
  virtual void ResetAutoFishingUI() = 0;
  /// The release screen is up: auto fishing stands still and its release button shows. Nothing
  /// when unavailable.
  virtual void ReleaseAutoBtn() = 0;
  /// Resets the fishing scene's objects and display. Nothing when unavailable.
  virtual void ResetIngame() = 0;
  /// Fills the fishing scene's quest buttons. Nothing when unavailable.
  virtual void SetQuestIcon() = 0;
  /// Checks whether the next quest has opened. Nothing when unavailable.
  virtual void CheckNextQuest() = 0;
  /// Ends tutorial `tutorialIndex` in the fishing scene ("4" only). Nothing when unavailable.
  virtual void StopTutorial(const std::string& tutorialIndex) = 0;
  /// Writes the three fight-skill levels on the fishing scene's labels. Nothing when unavailable.
  virtual void SetSkillLev(const std::string& upSkillLev, const std::string& downSkillLev,
                           const std::string& lefRigSkillLev) = 0;

  /// What an empty slot answers while subsystem 6 is not installed: logs each operation once
  /// and returns its default.
  static IFishingScene& StandIn();
};
