/*
 * Supplies an IFishingState whose operations only log their own name and, where a result is due,
 * return a fixed default. It keeps no state, so no call here affects what a later one returns.
 */
#include "core/interfaces/IFishingState.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForFishingState final : public IFishingState {
 public:
  eIngameState GameState() override {
    Subsystems::LogUnboundCall("IFishingState.GameState");
    // Ready comes back even right after SetGameState was given another phase, because that setter
    // discards its argument.
    return eIngameState::eIngameState_Ready;
  }
  void SetGameState(eIngameState) override { Subsystems::LogUnboundCall("IFishingState.SetGameState"); }
  bool IsCharacterIdleTouch() override {
    Subsystems::LogUnboundCall("IFishingState.IsCharacterIdleTouch");
    return false;
  }
  bool IsStartLanding() override {
    Subsystems::LogUnboundCall("IFishingState.IsStartLanding");
    return false;
  }
  bool CheckFishingStageByStateValue(int) override {
    Subsystems::LogUnboundCall("IFishingState.CheckFishingStageByStateValue");
    // The step number is ignored: asking about step 4 gives false, and so does any other number.
    return false;
  }
  bool NetErrorStageReset() override {
    Subsystems::LogUnboundCall("IFishingState.NetErrorStageReset");
    return false;
  }
  void SetCurrFishingState(int) override { Subsystems::LogUnboundCall("IFishingState.SetCurrFishingState"); }
  std::string RoundPhase() override {
    Subsystems::LogUnboundCall("IFishingState.RoundPhase");
    return {};
  }
  void StopAutoFishingRestart() override {
    Subsystems::LogUnboundCall("IFishingState.StopAutoFishingRestart");
  }
};

}  // namespace

IFishingState& IFishingState::StandIn() {
  static StandInForFishingState standIn;
  return standIn;
}
