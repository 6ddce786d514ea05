/*
 * Answers tutorial requests by reporting the operation's name to Subsystems::LogUnboundCall and
 * sending nothing. Showing a text is the exception: it also changes shared state, the current
 * tutorial index in SharedObject2.
 */
#include "core/interfaces/ITutorial.h"

#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"

namespace {

class StandInForTutorial final : public ITutorial {
 public:
  // The text shown is kept, so that the text box's next button knows its step; no text is written.
  void ShowTutorial(const std::string& tutorialIndex, engine::GameObject&) override {
    Subsystems::LogUnboundCall("ITutorial.ShowTutorial");
    // Runs on every call, not only on the logged first one: a repeat makes LogUnboundCall return
    // early, but the index must still follow the latest text.
    SharedObject2::GetInstance()->m_TutorialIndex = tutorialIndex;
  }
  void StartTutorial(const std::string&) override { Subsystems::LogUnboundCall("ITutorial.StartTutorial"); }
  void SendTutorialComplete(const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("ITutorial.SendTutorialComplete");
  }
  void SendTutorialItemCreate(const std::string&) override {
    Subsystems::LogUnboundCall("ITutorial.SendTutorialItemCreate");
  }
  void SendCurrentTutorial() override { Subsystems::LogUnboundCall("ITutorial.SendCurrentTutorial"); }
  void StopTutorial(const std::string&) override { Subsystems::LogUnboundCall("ITutorial.StopTutorial"); }
};

}  // namespace

ITutorial& ITutorial::StandIn() {
  static StandInForTutorial standIn;
  return standIn;
}
