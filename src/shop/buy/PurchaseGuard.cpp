/*
 * Searches the shared list of sent packets and stops at the first purchase found.
 */
#include "shop/buy/PurchaseGuard.h"

#include "core/state/SharedObject2.h"
#include "platform/Log.h"

namespace purchaseguard {

bool Pending() {
  for (const PacketData& p : SharedObject2::GetInstance()->m_SendPacketList) {
    // The id is compared exactly, so its spelling must stay as it is.
    if (p.m_ReqID != "prod_pruchase") continue;
    engine::Log::Debug("shop: a purchase is waiting for its answer; the click is ignored");
    return true;
  }
  return false;
}

}  // namespace purchaseguard
