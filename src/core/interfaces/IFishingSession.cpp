#include "core/interfaces/IFishingSession.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForFishingSession final : public IFishingSession {
 public:
  bool NetErrorStageReset() override {
    Subsystems::LogUnboundCall("IFishingSession.NetErrorStageReset");
    return false;
  }
};

}  // namespace

IFishingSession& IFishingSession::StandIn() {
  static StandInForFishingSession standIn;
  return standIn;
}
