#pragma once
// The collection book's requests: the list, one collection's fish (for the book or the stage
// screen), a collection's reward and a fish's size records.
#include <string>

#include "core/records/eScene.h"

class CollectionPackets {
 public:
  /// "collection_list" with "char_id".
  static void SendIndexBook();
  /// "collection_status" for the book: "collection_id"; remembers `id` in g_CollectionID.
  static void SendFishCollection(const std::string& id);
  /// "collection_status" for another screen: "collection_id", then "need_info"; the answer goes
  /// to `sendScene`.
  static void SendFishCollectionInStage(const std::string& id, const std::string& needInfo, eScene sendScene);
  /// "collection_reward" with "collection_id".
  static void SendIndexBookReward(const std::string& selectIndexName);
  /// "collection_top_record": "char_id" before the envelope, then "fish_id".
  static void SendCollectionTopRecord(const std::string& fishID);
};
