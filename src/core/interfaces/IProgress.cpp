#include "core/interfaces/IProgress.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForProgress final : public IProgress {
 public:
  void ShowLevelPopUp(bool) override { Subsystems::LogUnboundCall("IProgress.ShowLevelPopUp"); }
  void CheckCompQuest() override { Subsystems::LogUnboundCall("IProgress.CheckCompQuest"); }
};

}  // namespace

IProgress& IProgress::StandIn() {
  static StandInForProgress standIn;
  return standIn;
}
