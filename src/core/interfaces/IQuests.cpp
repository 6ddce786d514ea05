#include "core/interfaces/IQuests.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForQuests final : public IQuests {
 public:
  void CheckCompQuest() override { Subsystems::LogUnboundCall("IQuests.CheckCompQuest"); }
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
};

}  // namespace

IQuests& IQuests::StandIn() {
  static StandInForQuests standIn;
  return standIn;
}
