#pragma once
// "collection_status_ok": the fish of one collection, for the book's fish list when the book
// asked, else for the stage screen's collection popup.
struct PacketReply;

namespace collectionanswers {

/// Opens the fish list of the screen that asked and queues one model per fish the fish table
/// knows; a fish it does not know is logged and left out, so the list's count is the number of
/// models queued and the loader reaches the last of them.
void RecvFishCollectionOk(const PacketReply& r);

}  // namespace collectionanswers
