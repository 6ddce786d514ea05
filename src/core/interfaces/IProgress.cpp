#include "core/interfaces/IProgress.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForProgress final : public IProgress {
 public:
  void ShowLevelPopUp(bool) override { Subsystems::LogUnboundCall("IProgress.ShowLevelPopUp"); }
  void StartTutorial(const std::string&) override { Subsystems::LogUnboundCall("IProgress.StartTutorial"); }
  void SendIndexBook() override { Subsystems::LogUnboundCall("IProgress.SendIndexBook"); }
  void PlayAnimationIndexBookFish() override {
    Subsystems::LogUnboundCall("IProgress.PlayAnimationIndexBookFish");
  }
};

}  // namespace

IProgress& IProgress::StandIn() {
  static StandInForProgress standIn;
  return standIn;
}
