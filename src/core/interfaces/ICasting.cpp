/*
 * Stands in for the fishing scene's casting steps by logging each call and returning at once, with
 * no effect on the cast.
 */
#include "core/interfaces/ICasting.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForCasting final : public ICasting {
 public:
  void SetCastingEffect() override { Subsystems::LogUnboundCall("ICasting.SetCastingEffect"); }
  void SetStartTension() override { Subsystems::LogUnboundCall("ICasting.SetStartTension"); }
  void StartCasting() override { Subsystems::LogUnboundCall("ICasting.StartCasting"); }
  void CatchFail() override { Subsystems::LogUnboundCall("ICasting.CatchFail"); }
  // The argument is ignored and left out of the log label, so the log shows only that a sale was
  // asked for.
  void SendSellFish(const std::string&) override { Subsystems::LogUnboundCall("ICasting.SendSellFish"); }
};

}  // namespace

ICasting& ICasting::StandIn() {
  static StandInForCasting standIn;
  return standIn;
}
