/*
 * Turns the sale, purchase and repair follow-ups into log calls that touch no screen.
 */
#include "core/interfaces/IMyItemReplies.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForMyItemReplies final : public IMyItemReplies {
 public:
  void SellMyItem() override { Subsystems::LogUnboundCall("IMyItemReplies.SellMyItem"); }
  void BuyInventory() override { Subsystems::LogUnboundCall("IMyItemReplies.BuyInventory"); }
  void RepairOk() override { Subsystems::LogUnboundCall("IMyItemReplies.RepairOk"); }
};

}  // namespace

IMyItemReplies& IMyItemReplies::StandIn() {
  // Built on the first call and reused afterwards; callers borrow it and must not delete it.
  static StandInForMyItemReplies standIn;
  return standIn;
}
