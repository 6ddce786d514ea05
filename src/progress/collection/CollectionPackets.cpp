/*
 * Builds the collection requests with PacketBuilder and hands them to PacketSender. The two
 * "collection_status" requests go through SendFor, which also takes the scene the answer is meant
 * for; the others use Send.
 */
#include "progress/collection/CollectionPackets.h"

#include "core/state/SharedObject2.h"
#include "net/requests/PacketSender.h"

void CollectionPackets::SendIndexBook() {
  PacketSender::Send(PacketBuilder::ForCharacter("collection_list"));
}

void CollectionPackets::SendFishCollection(const std::string& id) {
  // The fish popup reads this id later to decide whether the collection is a hidden one, so it
  // must name the collection being opened. The in-stage request leaves it unchanged.
  SharedObject2::GetInstance()->g_CollectionID = id;
  PacketSender::SendFor(eScene::SCENE_INDEX_BOOK,
                        PacketBuilder::ForCharacter("collection_status").Add("collection_id", id));
}

void CollectionPackets::SendFishCollectionInStage(const std::string& id, const std::string& needInfo,
                                                  eScene sendScene) {
  PacketSender::SendFor(
      sendScene,
      PacketBuilder::ForCharacter("collection_status").Add("collection_id", id).Add("need_info", needInfo));
}

void CollectionPackets::SendIndexBookReward(const std::string& selectIndexName) {
  PacketSender::Send(PacketBuilder::ForCharacter("collection_reward").Add("collection_id", selectIndexName));
}

void CollectionPackets::SendCollectionTopRecord(const std::string& fishID) {
  PacketSender::Send(PacketBuilder::CharacterFirst("collection_top_record").Add("fish_id", fishID));
}
