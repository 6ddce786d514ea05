#include "core/interfaces/IInventory.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForInventory final : public IInventory {
 public:
};

}  // namespace

IInventory& IInventory::StandIn() {
  static StandInForInventory standIn;
  return standIn;
}
