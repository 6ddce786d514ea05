/*
 * Turns the aquarium's actions into named requests and hands them to PacketSender. Each method
 * adds its arguments as text fields; some take values from SharedObject2 instead, so those fields
 * must be set before the call. Two methods also record what is being sent before the request goes
 * out, so that the record exists by the time an answer is handled.
 */
#include "aquarium/requests/AquariumPackets.h"

#include "aquarium/WaitingFish.h"
#include "core/state/SharedObject2.h"
#include "net/requests/PacketSender.h"
#include "platform/OptString.h"

void AquariumPackets::SendFishToAquarium(const std::string& seq) {
  // Recorded ahead of the send, so the seq is already known when the answer comes.
  WaitingFish::Sent(seq);
  PacketSender::Send(PacketBuilder::ForCharacter("add_to_aquarium").Add("fishing_seq", seq));
}

void AquariumPackets::SendFailFishToAquarium() {
  // Going through SendFishToAquarium means that WaitingFish is told of this repeated attempt as
  // well.
  SendFishToAquarium(SharedObject2::GetInstance()->AddToAquaFailFish);
}

// The one request here that is built without ForCharacter.
void AquariumPackets::SendAquariumStoreList() { PacketSender::Send(PacketBuilder("aquarium_store_list")); }

void AquariumPackets::SendBuyAquarium(const std::string& aquariumID) {
  // There is a single slot: a second purchase overwrites the type kept for the first.
  SharedObject2::GetInstance()->buyAquaid = aquariumID;
  PacketSender::Send(PacketBuilder::ForCharacter("aquarium_purchase").Add("aquarium_id", aquariumID));
}

void AquariumPackets::SendAquariumList() { PacketSender::Send(PacketBuilder::ForCharacter("aquarium_list")); }

void AquariumPackets::SendAquaList(const std::string& sendPos) {
  (void)sendPos;
  SendAquariumList();
}

void AquariumPackets::SendAquariumFishList(const std::string& aquaNum) {
  PacketSender::Send(PacketBuilder::ForCharacter("aquarium_fish_list").Add("aquarium_seq", aquaNum));
}

void AquariumPackets::SendFriendAquariumList(const std::string& targetname, const std::string& clickAquaSeq) {
  (void)clickAquaSeq;
  PacketSender::Send(PacketBuilder::ForCharacter("friend_aquarium_list").Add("target_id", targetname));
}

// The friend is taken from the session and not from the caller, so g_VisiteFriendCharID must still
// name the owner of the tank `seq`.
void AquariumPackets::SendFriendAquariumInfo(const std::string& seq) {
  PacketSender::Send(PacketBuilder::ForCharacter("friend_aquarium_info")
                         .Add("target_id", SharedObject2::GetInstance()->g_VisiteFriendCharID)
                         .Add("aquarium_seq", seq));
}

// No target_id is sent: the fish is named by its seq alone, and immediate_yn is always "N".
void AquariumPackets::SendFriendAquaCasting(int fish_seq) {
  PacketSender::Send(PacketBuilder::ForCharacter("friend_aquarium_casting")
                         .Add("base_fishing_seq", std::to_string(fish_seq))
                         .Add("immediate_yn", "N"));
}

void AquariumPackets::SendEventAquaInfo() {
  PacketSender::Send(PacketBuilder::ForCharacter("event_aqua_info"));
}

void AquariumPackets::SendEventAquaFishList() {
  PacketSender::Send(PacketBuilder::ForCharacter("event_aqua_fish_list").Add("page", "1"));
}

// curFishSeq is also set by a click on a fish row (AquaFishInfo), so the request carries whichever
// fish was stored last.
void AquariumPackets::SendEventAquaAddFish() {
  PacketSender::Send(PacketBuilder::ForCharacter("add_to_event_aqua")
                         .Add("fishing_seq", engine::TextOrEmpty(SharedObject2::GetInstance()->curFishSeq)));
}

void AquariumPackets::SendEventAquaCollectGoal() {
  PacketSender::Send(PacketBuilder::ForCharacter("event_aqua_collect_goal"));
}

// Three requests differ just in their ending: "_list" here asks for the ladder, the plain name in
// SendEventAquaShowReward reports the dot as seen, and "_exec" in SendMissionReward claims a step.
void AquariumPackets::SendEventAquaPointReward() {
  PacketSender::Send(PacketBuilder::ForCharacter("event_aqua_point_reward_list"));
}

void AquariumPackets::SendEventAquaShowReward() {
  PacketSender::Send(PacketBuilder::ForCharacter("event_aqua_point_reward"));
}

// The step is named by its point limit and not by its position in the ladder.
void AquariumPackets::SendMissionReward(const std::string& pointLimit) {
  PacketSender::Send(
      PacketBuilder::ForCharacter("event_aqua_point_reward_exec").Add("point_limit", pointLimit));
}

void AquariumPackets::SendAquaHavest(const std::string& curAquaSeq) {
  PacketSender::Send(PacketBuilder::ForCharacter("aquarium_gather_gold").Add("aquarium_seq", curAquaSeq));
}

void AquariumPackets::SendBaseAqua(const std::string& seq) {
  PacketSender::Send(PacketBuilder::ForCharacter("aquarium_set_base").Add("aquarium_seq", seq));
}

void AquariumPackets::SellAqua(const std::string& seq) {
  PacketSender::Send(PacketBuilder::ForCharacter("aquarium_sell").Add("aquarium_seq", seq));
}

// Both arguments are seq numbers of single items, not the ids of a fish or tank type.
void AquariumPackets::SendMoveFish(const std::string& fishID, const std::string& targetAquaID) {
  PacketSender::Send(PacketBuilder::ForCharacter("aquarium_move_fish")
                         .Add("fishing_seq", fishID)
                         .Add("target_aquarium_seq", targetAquaID));
}
