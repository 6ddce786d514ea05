#pragma once
// What the lower layers may ask of the three fight skills ("SkillObj") and their buttons.
// Filled by subsystem 7; changed only by it.

class IFightSkills {
 public:
  static constexpr const char* kName = "IFightSkills";
  static constexpr int kSubsystem = 7;
  virtual ~IFightSkills() = default;

  /// Ends the skills' cool-downs at a fight's start. Nothing when unavailable.
  virtual void ResetSkillCoolTime() = 0;
  /// Zeroes the skills' cool-downs at a fight's end. Nothing when unavailable.
  virtual void SetSkillCoolTime() = 0;
  /// Shows the skill buttons' charge effects. Nothing when unavailable.
  virtual void OnSkillChargeEffect() = 0;
  /// Stops the three skills and re-arms their animation check. Nothing when unavailable.
  virtual void EndSkills() = 0;
  /// Hides the three skill touch hints. Nothing when unavailable.
  virtual void HideSkillTouchUI() = 0;
  /// Per frame: ends a skill effect whose time is up. Nothing when unavailable.
  virtual void CheckSkillEffectTime() = 0;
  /// Shows or hides the three skill buttons. Nothing when unavailable.
  virtual void ShowSkillButtons(bool shown) = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IFightSkills& StandIn();
};
