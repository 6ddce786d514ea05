/*
 * Answers level-up, new-stage, attendance and hot-time requests with a log call; no popup is
 * opened or queued.
 */
#include "core/interfaces/IRewards.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForRewards final : public IRewards {
 public:
  void ShowLevelPopUp(bool) override { Subsystems::LogUnboundCall("IRewards.ShowLevelPopUp"); }
  // The level is not examined, so a level that opens a stage and one that does not are treated
  // alike.
  void NewStagePopup(int) override { Subsystems::LogUnboundCall("IRewards.NewStagePopup"); }
  void SendAttendanceInfo() override { Subsystems::LogUnboundCall("IRewards.SendAttendanceInfo"); }
  void SendHottimeInfo() override { Subsystems::LogUnboundCall("IRewards.SendHottimeInfo"); }
};

}  // namespace

IRewards& IRewards::StandIn() {
  static StandInForRewards standIn;
  return standIn;
}
