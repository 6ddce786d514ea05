/*
 * Builds the super-raid requests as named text fields and hands them to PacketSender. The
 * functions keep no state of their own, and all but the bait request start from
 * PacketBuilder::ForCharacter. What the answers bring is handled elsewhere; nothing here waits for
 * one.
 */
#include "progress/raid/RaidPackets.h"

#include "core/state/SharedObject2.h"
#include "net/requests/PacketSender.h"
#include "platform/Log.h"

void RaidPackets::SendSuperRaidList() { PacketSender::Send(PacketBuilder::ForCharacter("super_raid_list")); }

void RaidPackets::SendSuperRaidRecordList(const std::string& seq) {
  PacketSender::Send(PacketBuilder::ForCharacter("super_raid_info").Add("super_raid_seq", seq));
}

// The raid is read from the shared state at the moment of sending, so g_FriendRaidFishSeq has to
// be set before the call. RaidData::OnClick sets it to the clicked entry's raid.
void RaidPackets::SendSuperRaidJoin() {
  PacketSender::Send(PacketBuilder::ForCharacter("super_raid_join")
                         .Add("super_raid_seq", SharedObject2::GetInstance()->g_FriendRaidFishSeq));
}

void RaidPackets::SendRaidBaitInfo(const std::string& fishID) {
  PacketSender::Send(PacketBuilder("super_raid_bait_list").Add("fish_id", fishID));
}

void RaidPackets::SendRaidCasting(int region, int stage, eScene sendScene, int castingTypeNum) {
  PacketSender::SendFor(sendScene, PacketBuilder::ForCharacter("super_raid_casting")
                                       .Add("region_id", std::to_string(region))
                                       .Add("stage_id", std::to_string(stage))
                                       .Add("casting_type", std::to_string(castingTypeNum)));
}

// The hit points come first and the raid second. Both are strings, so swapped arguments would
// compile and send each value under the other's name.
void RaidPackets::SendRaidInit(const std::string& fishHP, const std::string& fishSeq) {
  PacketSender::Send(
      PacketBuilder::ForCharacter("super_raid_init").Add("max_hp", fishHP).Add("super_raid_seq", fishSeq));
}

void RaidPackets::SendRaidDealValue(const std::string& dealValue, const std::string& friendRaidFishSeq) {
  PacketSender::Send(PacketBuilder::ForCharacter("super_raid_deal")
                         .Add("deal", dealValue)
                         .Add("super_raid_seq", friendRaidFishSeq));
}

void RaidPackets::SendRaidInvite(const std::string& friendRaidFishSeq) {
  PacketSender::Send(
      PacketBuilder::ForCharacter("super_raid_invite").Add("super_raid_seq", friendRaidFishSeq));
}

void RaidPackets::SendRaidReward(const std::string& seq) {
  engine::Log::Debug(seq);
  // A ClickReward whose m_RaidFishSeq was not set holds an empty string; returning here keeps a
  // claim that names no raid from being sent.
  if (seq.empty()) return;
  PacketSender::Send(PacketBuilder::ForCharacter("super_raid_reward").Add("super_raid_seq", seq));
}

void RaidPackets::SendRaidRewardList(const std::string& fishID) {
  PacketSender::Send(PacketBuilder::ForCharacter("raid_reward_list").Add("fish_id", fishID));
}
