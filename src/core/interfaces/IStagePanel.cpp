/*
 * Answers the stage panel's two placement requests by reporting the operation's name to
 * Subsystems::LogUnboundCall; the fish passed in is not touched, so it stays as the caller left
 * it.
 */
#include "core/interfaces/IStagePanel.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForStagePanel final : public IStagePanel {
 public:
  void SetStageFish(int, int, engine::GameObject&) override {
    Subsystems::LogUnboundCall("IStagePanel.SetStageFish");
  }
  void SetStageIndexBook(int, const std::string&, const std::string&, engine::GameObject&) override {
    Subsystems::LogUnboundCall("IStagePanel.SetStageIndexBook");
  }
};

}  // namespace

IStagePanel& IStagePanel::StandIn() {
  static StandInForStagePanel standIn;
  return standIn;
}
