#pragma once
// The collection book's answers: the list, one collection's fish, the reward (granted or
// refused) and a fish's size records.
namespace collectionanswers {

/// Binds "collection_list_ok", "collection_status_ok", "collection_reward_ok",
/// "collection_reward_fail" and "collection_top_record_ok".
void Bind();

}  // namespace collectionanswers
