#pragma once
// "collection_list_ok": the book's collection list rebuilt and the chosen collection's detail.
struct PacketReply;

namespace collectionanswers {

/// Rebuilds the rows from "collection_list" and fills the detail panel from the chosen one. A
/// fault while building is logged as "RecvCollectionList() Error : ..."; the rows made so far
/// stay and the grid is not laid out again.
void RecvCollectionList(const PacketReply& r);

}  // namespace collectionanswers
