/*
 * Takes the fight-skill requests when no skill system answers them, logging each operation's name
 * and changing no cool-down, effect or button.
 */
#include "core/interfaces/IFightSkills.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForFightSkills final : public IFightSkills {
 public:
  void ResetSkillCoolTime() override { Subsystems::LogUnboundCall("IFightSkills.ResetSkillCoolTime"); }
  void SetSkillCoolTime() override { Subsystems::LogUnboundCall("IFightSkills.SetSkillCoolTime"); }
  void OnSkillChargeEffect() override { Subsystems::LogUnboundCall("IFightSkills.OnSkillChargeEffect"); }
  void EndSkills() override { Subsystems::LogUnboundCall("IFightSkills.EndSkills"); }
  void HideSkillTouchUI() override { Subsystems::LogUnboundCall("IFightSkills.HideSkillTouchUI"); }
  // The interface describes this as a per-frame call, so it can arrive many times in a fight; it
  // passes the same fixed name every time, which lets the log recognise repeats.
  void CheckSkillEffectTime() override { Subsystems::LogUnboundCall("IFightSkills.CheckSkillEffectTime"); }
  void ShowSkillButtons(bool) override { Subsystems::LogUnboundCall("IFightSkills.ShowSkillButtons"); }
};

}  // namespace

IFightSkills& IFightSkills::StandIn() {
  static StandInForFightSkills standIn;
  return standIn;
}
