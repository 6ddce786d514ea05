#include "core/interfaces/IFight.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForFight final : public IFight {
 public:
  eFightingFishState GetFishState(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IFight.GetFishState");
    return eFightingFishState::eFightingFishState_Normal;
  }
};

}  // namespace

IFight& IFight::StandIn() {
  static StandInForFight standIn;
  return standIn;
}
