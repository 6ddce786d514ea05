#include "core/interfaces/IAquarium.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForAquarium final : public IAquarium {
 public:
  void SendFriendAquaCasting(int) override { Subsystems::LogUnboundCall("IAquarium.SendFriendAquaCasting"); }
};

}  // namespace

IAquarium& IAquarium::StandIn() {
  static StandInForAquarium standIn;
  return standIn;
}
