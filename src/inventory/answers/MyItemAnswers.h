#pragma once
// The answers to the my-info screen's item requests: the sale, the inventory-slot purchase and
// the repair (the repair's fishing-scene follow-up included, as the one answer serves both).
struct PacketReply;

namespace myitemanswers {

/// Binds "myitem_sell_ok" (and the supply sale), "myitem_slot_purchase_ok" and "myitem_repair_ok".
void Bind();

}  // namespace myitemanswers
