#include "core/interfaces/IUpgrade.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForUpgrade final : public IUpgrade {
 public:
};

}  // namespace

IUpgrade& IUpgrade::StandIn() {
  static StandInForUpgrade standIn;
  return standIn;
}
