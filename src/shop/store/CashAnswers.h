#pragma once
// The answers of a cash purchase: the product list that fills the cash popup's amounts and
// bonuses, the purchase id of "iap_ready" and the server's verdict on "iap_done". The
// dispatcher's own steps then hand each of the last two to its slot.
#include "net/dispatch/PacketReply.h"

namespace cashanswers {

/// "iap_list_ok": each entry fills the popup row its "Store_Mapping" row names, when the ids
/// agree at that position.
void RecvInappList(const PacketReply& r);
/// "iap_ready_ok": keeps the purchase id; popup "179" when no "iap_ready" is in flight.
void RecvPurchaseReady(const PacketReply& r);
/// "iap_done_ok": popup "130" and the money asked for again on "Y", else popup "131".
void RecvPurchaseDone(const PacketReply& r);

void Bind();

}  // namespace cashanswers
