/*
 * Supplies an IQuests whose overrides log a fixed operation name and report no quests: the lists
 * are empty and the table lookup finds no row. It holds no state, so sending progress never
 * changes what the lists return.
 */
#include "core/interfaces/IQuests.h"

#include "core/interfaces/Subsystems.h"

namespace {

// QuestExec is not overridden, so a call to it runs the body in IQuests, which passes its three
// arguments to Subsystems::Skipped; the overrides here log the name alone.
class StandInForQuests final : public IQuests {
 public:
  void CheckCompQuest() override { Subsystems::LogUnboundCall("IQuests.CheckCompQuest"); }
  // An empty vector also means that no main quest is in progress, so loops over it simply run zero
  // times.
  std::vector<EnableQuestInfo> EnableQuestlist() override {
    Subsystems::LogUnboundCall("IQuests.EnableQuestlist");
    return {};
  }
  std::optional<QuestInfo> GetMainQuestInfo(const std::string&, const std::string&,
                                            const std::string&) override {
    Subsystems::LogUnboundCall("IQuests.GetMainQuestInfo");
    return std::nullopt;
  }
  void SendQuestExec(eScene, int, const std::string&) override {
    Subsystems::LogUnboundCall("IQuests.SendQuestExec");
  }
  std::vector<SubQuestInfo> EnableSubQuestlist() override {
    Subsystems::LogUnboundCall("IQuests.EnableSubQuestlist");
    return {};
  }
  void SendSubQuestExec(int, const std::string&) override {
    Subsystems::LogUnboundCall("IQuests.SendSubQuestExec");
  }
  void SetQuestIcon() override { Subsystems::LogUnboundCall("IQuests.SetQuestIcon"); }
  void CheckNextQuest() override { Subsystems::LogUnboundCall("IQuests.CheckNextQuest"); }
  void QuestButtonMove() override { Subsystems::LogUnboundCall("IQuests.QuestButtonMove"); }
  void ShowMainQuest(const std::string&, const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("IQuests.ShowMainQuest");
  }
  void SendQuestInfo() override { Subsystems::LogUnboundCall("IQuests.SendQuestInfo"); }
};

}  // namespace

IQuests& IQuests::StandIn() {
  static StandInForQuests standIn;
  return standIn;
}
