#pragma once
// The purchase answer: the bought items queued for the equip offer, the popup of the screen that
// bought (the shop, the main menu's gold or package popups, the auto-bait shop, the my-info
// screen's enchant panels, the level-up shop), the supplies and money asked for again and the
// purchase reported to the quests.
#include <nlohmann/json_fwd.hpp>

struct PacketReply;

namespace shopbuyanswers {

/// "prod_pruchase_ok".
void RecvShopItemBuyOK(const PacketReply& r);
/// After a package purchase: each bought line, bait or ground bait that is worn adds its
/// "gain_qty" to the worn count and its slot label. An entry whose "gain_qty" is not a whole
/// number is logged and skipped.
void RaiseWornSupplies(const nlohmann::json& itemList);

void Bind();

}  // namespace shopbuyanswers
