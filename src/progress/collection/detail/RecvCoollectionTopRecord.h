#pragma once
// "collection_top_record_ok": the fish information popup's two size records.
struct PacketReply;

namespace collectionanswers {

/// The player's best ("my_record") and everyone's best ("top_record"): "-" for an empty height,
/// the grade's sprite shown only for a grade.
void RecvCoollectionTopRecord(const PacketReply& r);

}  // namespace collectionanswers
