#pragma once
// The collection book's reward answer: the level-up it may bring, the book's reward buttons
// redrawn and the book asked for again.
namespace collectionanswers {

/// Binds "collection_reward_ok".
void Bind();

}  // namespace collectionanswers
