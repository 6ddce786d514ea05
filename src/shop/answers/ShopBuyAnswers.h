#pragma once
// The purchase answer as far as the shop and the auto-bait shop go: the bought popup, and the
// money and supplies asked for again. The gold, package and my-info branches are not built; they
// are logged once and skipped.
struct PacketReply;

namespace shopbuyanswers {

/// "prod_pruchase_ok".
void RecvShopItemBuyOK(const PacketReply& r);

void Bind();

}  // namespace shopbuyanswers
