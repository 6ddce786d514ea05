/*
 * Builds the ranking requests and hands them to PacketSender. SendFor passes the asking scene
 * along for the answers whose handlers read AskingScene(); plain Send serves those whose handlers
 * do not.
 */
#include "social/ranking/requests/RankingPackets.h"

#include "core/state/GameDataObject.h"
#include "net/requests/PacketSender.h"

namespace {
// Read anew for each request, so a change of character takes effect with the next one.
const std::string& CharID() { return GameDataObject::GetInstance()->m_sLastPlayID; }
}  // namespace

void RankingPackets::SendRankingInfoByTerm(eScene scene, const std::string& term, const std::string& page) {
  PacketSender::SendFor(
      scene, PacketBuilder("ranking_curr", {{"term", term}, {"page", page}, {"char_id", CharID()}}));
}

void RankingPackets::SendRankingRewardItem(eScene scene, const std::string& term) {
  PacketSender::SendFor(scene,
                        PacketBuilder("ranking_curr_prize").Add("term", term).Add("char_id", CharID()));
}

// Carries no scene: the flag g_EventAquaRanking tells the handler whether the event popup waits
// for the answer.
void RankingPackets::SendRankingPrevReward(const std::string& term) {
  PacketSender::Send(PacketBuilder("ranking_prev_reward").Add("term", term).Add("char_id", CharID()));
}

void RankingPackets::SendRankingPrev(const std::string& page) {
  PacketSender::Send(PacketBuilder::ForCharacter("ranking_prev").Add("term", "week").Add("page", page));
}

// The fish id is added even when empty, as it is for the count and rarity rankings.
void RankingPackets::SendRankingInfo(eScene scene, const std::string& type, const std::string& fishID,
                                     const std::string& dur, const std::string& page) {
  PacketSender::SendFor(scene, PacketBuilder::ForCharacter("ranking")
                                   .Add("type", type)
                                   .Add("fish_id", fishID)
                                   .Add("dur", dur)
                                   .Add("page", page));
}

void RankingPackets::SendRankingBossFish() { PacketSender::Send(PacketBuilder("stage_boss_fish")); }
