#pragma once
// What the lower layers may ask of the three fight skills ("SkillObj") and their buttons.
// Filled by subsystem 7; changed only by it.

#include "core/interfaces/Subsystems.h"

class IFightSkills {
 public:
  static constexpr const char* kName = "IFightSkills";
  static constexpr int kSubsystem = 7;
  virtual ~IFightSkills() = default;

  /// Ends the skills' cool-downs at a fight's start. Nothing when unavailable.
  virtual void ResetSkillCoolTime() { Subsystems::Skipped(this, "IFightSkills.ResetSkillCoolTime"); }
  /// Zeroes the skills' cool-downs at a fight's end. Nothing when unavailable.
  virtual void SetSkillCoolTime() { Subsystems::Skipped(this, "IFightSkills.SetSkillCoolTime"); }
  /// Shows the skill buttons' charge effects. Nothing when unavailable.
  virtual void OnSkillChargeEffect() { Subsystems::Skipped(this, "IFightSkills.OnSkillChargeEffect"); }
  /// Stops the three skills and re-arms their animation check. Nothing when unavailable.
  virtual void EndSkills() { Subsystems::Skipped(this, "IFightSkills.EndSkills"); }
  /// Hides the three skill touch hints. Nothing when unavailable.
  virtual void HideSkillTouchUI() { Subsystems::Skipped(this, "IFightSkills.HideSkillTouchUI"); }
  /// Per frame: ends a skill effect whose time is up. Nothing when unavailable.
  virtual void CheckSkillEffectTime() { Subsystems::Skipped(this, "IFightSkills.CheckSkillEffectTime"); }
  /// Shows or hides the three skill buttons. Nothing when unavailable.
  virtual void ShowSkillButtons(bool shown) {
    Subsystems::Skipped(this, "IFightSkills.ShowSkillButtons", shown);
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static IFightSkills& StandIn() { return Subsystems::StandIn<IFightSkills>(); }
};
