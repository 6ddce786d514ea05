#include "core/interfaces/IFishingSession.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForFishingSession final : public IFishingSession {
 public:
  bool NetErrorStageReset() override {
    Subsystems::LogUnboundCall("IFishingSession.NetErrorStageReset");
    return false;
  }
  eIngameState GameState() override {
    Subsystems::LogUnboundCall("IFishingSession.GameState");
    return eIngameState::eIngameState_Ready;
  }
  void SendSellFish(const std::string&) override {
    Subsystems::LogUnboundCall("IFishingSession.SendSellFish");
  }
};

}  // namespace

IFishingSession& IFishingSession::StandIn() {
  static StandInForFishingSession standIn;
  return standIn;
}
