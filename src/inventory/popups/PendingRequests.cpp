/*
 * Looks for given request ids in SharedObject2's list of sent packets, where an entry counts as
 * still waiting.
 */
#include "inventory/popups/PendingRequests.h"

#include <algorithm>

#include "core/state/SharedObject2.h"

namespace pending {

bool AnyOf(std::initializer_list<std::string_view> reqIds) {
  const auto& list = SharedObject2::GetInstance()->m_SendPacketList;
  // With no ids given or no packets listed, the result is false.
  return std::any_of(list.begin(), list.end(), [&](const PacketData& p) {
    return std::find(reqIds.begin(), reqIds.end(), p.m_ReqID) != reqIds.end();
  });
}

bool TradePending() { return AnyOf({"myitem_slot_purchase", "myitem_sell", "myitem_sell_supply"}); }

}  // namespace pending
