#pragma once
// The caught chest's answer: its one prize in the new-item popup (an item or a supply) or in the
// money popup (gold or cash).
struct PacketReply;

namespace treasureanswer {

/// "open_treasure_ok", by its "treasure": "item", "supply", "gold" or "cash"; another kind shows
/// nothing.
void RecvTreasureOpenOK(const PacketReply& r);

void Bind();

}  // namespace treasureanswer
