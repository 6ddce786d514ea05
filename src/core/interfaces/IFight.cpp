#include "core/interfaces/IFight.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForFight final : public IFight {
 public:
};

}  // namespace

IFight& IFight::StandIn() {
  static StandInForFight standIn;
  return standIn;
}
