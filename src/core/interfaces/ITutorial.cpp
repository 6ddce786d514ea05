#include "core/interfaces/ITutorial.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForTutorial final : public ITutorial {
 public:
  void ShowTutorial(const std::string&, engine::GameObject&) override {
    Subsystems::LogUnboundCall("ITutorial.ShowTutorial");
  }
  void StartTutorial(const std::string&) override { Subsystems::LogUnboundCall("ITutorial.StartTutorial"); }
  void SendTutorialComplete(const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("ITutorial.SendTutorialComplete");
  }
  void SendTutorialItemCreate(const std::string&) override {
    Subsystems::LogUnboundCall("ITutorial.SendTutorialItemCreate");
  }
  void StopTutorial(const std::string&) override { Subsystems::LogUnboundCall("ITutorial.StopTutorial"); }
};

}  // namespace

ITutorial& ITutorial::StandIn() {
  static StandInForTutorial standIn;
  return standIn;
}
