/*
 * Answers display requests for the fishing scene by logging the operation's name and leaving the
 * display as it is. It keeps no fields, so the worn kit or skill levels passed in are lost and not
 * replayed to a scene that appears later.
 */
#include "core/interfaces/IFishingScene.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForFishingScene final : public IFishingScene {
 public:
  void SetInventory(bool) override { Subsystems::LogUnboundCall("IFishingScene.SetInventory"); }
  void ResetAutoFishingUI() override { Subsystems::LogUnboundCall("IFishingScene.ResetAutoFishingUI"); }
  void ReleaseAutoBtn() override { Subsystems::LogUnboundCall("IFishingScene.ReleaseAutoBtn"); }
  void ResetIngame() override { Subsystems::LogUnboundCall("IFishingScene.ResetIngame"); }
  void SetQuestIcon() override { Subsystems::LogUnboundCall("IFishingScene.SetQuestIcon"); }
  void CheckNextQuest() override { Subsystems::LogUnboundCall("IFishingScene.CheckNextQuest"); }
  void StopTutorial(const std::string&) override { Subsystems::LogUnboundCall("IFishingScene.StopTutorial"); }
  // All three levels share one type, so the compiler cannot catch swapped arguments; the
  // interface's order is up, down, left-right.
  void SetSkillLev(const std::string&, const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("IFishingScene.SetSkillLev");
  }
};

}  // namespace

IFishingScene& IFishingScene::StandIn() {
  static StandInForFishingScene standIn;
  return standIn;
}
