/*
 * Supplies an IProgress that does no progress work: an operation hands its fixed name to
 * Subsystems::LogUnboundCall and then returns nothing, an empty list or no value. Callers reach it
 * through IProgress::StandIn, which hands out one object for the whole program. That object has no
 * fields, so no call influences a later one.
 */
#include "core/interfaces/IProgress.h"

#include "core/interfaces/Subsystems.h"

namespace {

// IProgress declares its operations pure virtual, so an operation added there needs an override
// here too, or standIn below cannot be constructed.
class StandInForProgress final : public IProgress {
 public:
  void SendTutorialComplete(const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("IProgress.SendTutorialComplete");
  }
  void SendTutorialItemCreate(const std::string&) override {
    Subsystems::LogUnboundCall("IProgress.SendTutorialItemCreate");
  }
  std::vector<EnableQuestInfo> EnableQuestlist() override {
    Subsystems::LogUnboundCall("IProgress.EnableQuestlist");
    return {};
  }
  // The result is the same nullopt that a real lookup gives for a missing table row, so a caller
  // cannot tell the two cases apart and must test the optional before reading it.
  std::optional<QuestInfo> GetMainQuestInfo(const std::string&, const std::string&,
                                            const std::string&) override {
    Subsystems::LogUnboundCall("IProgress.GetMainQuestInfo");
    return std::nullopt;
  }
  // The scene is ignored as well, so SharedObject2::SendScene keeps whatever it held before the
  // call.
  void SendQuestExec(eScene, int, const std::string&) override {
    Subsystems::LogUnboundCall("IProgress.SendQuestExec");
  }
  void SendRaidInit(const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("IProgress.SendRaidInit");
  }
  void ShowLevelPopUp(bool) override { Subsystems::LogUnboundCall("IProgress.ShowLevelPopUp"); }
  void ShowTutorial(const std::string&, engine::GameObject&) override {
    Subsystems::LogUnboundCall("IProgress.ShowTutorial");
  }
  void CheckCompQuest() override { Subsystems::LogUnboundCall("IProgress.CheckCompQuest"); }
  void StartTutorial(const std::string&) override { Subsystems::LogUnboundCall("IProgress.StartTutorial"); }
  void SendIndexBook() override { Subsystems::LogUnboundCall("IProgress.SendIndexBook"); }
  void SendAttendanceInfo() override { Subsystems::LogUnboundCall("IProgress.SendAttendanceInfo"); }
  void SendHottimeInfo() override { Subsystems::LogUnboundCall("IProgress.SendHottimeInfo"); }
  void SetRaidListInMenu(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IProgress.SetRaidListInMenu");
  }
  void PlayAnimationIndexBookFish() override {
    Subsystems::LogUnboundCall("IProgress.PlayAnimationIndexBookFish");
  }
  void SetIndexBookFish(engine::GameObject&, int, const std::string&, const std::string&,
                        const std::string&) override {
    Subsystems::LogUnboundCall("IProgress.SetIndexBookFish");
  }
  void SetIndexBookDetailFish(const std::string&, engine::GameObject&) override {
    Subsystems::LogUnboundCall("IProgress.SetIndexBookDetailFish");
  }
};

}  // namespace

IProgress& IProgress::StandIn() {
  static StandInForProgress standIn;
  return standIn;
}
