/*
 * Builds the quest requests on the character packet and passes them to PacketSender. In reports
 * and claims main_yn tells the two kinds of quest apart: a main quest travels with its quest_id, a
 * daily one with its quest_seq. Reports also carry the fishing place, read from GameDataObject at
 * the moment of sending.
 */
#include "progress/quest/QuestPackets.h"

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "net/requests/PacketSender.h"

namespace {

bool InTutorial() { return SharedObject2::GetInstance()->m_IsTutorial; }

}  // namespace

void QuestPackets::SendQuestInfo() {
  if (InTutorial()) return;
  PacketSender::Send(PacketBuilder::ForCharacter("quest_in_progress"));
}

void QuestPackets::SendQuestStage() {
  if (InTutorial()) return;
  PacketSender::Send(PacketBuilder::ForCharacter("quest_stage"));
}

void QuestPackets::SendStageQuestInfo(const std::string& region, const std::string& stage) {
  PacketSender::Send(PacketBuilder::ForCharacter("quest_list")
                         .Add("main_yn", "Y")
                         .Add("region_id", region)
                         .Add("stage_id", stage));
}

void QuestPackets::SendQuestExec(eScene scene, int questid, const std::string&) {
  PacketSender::SendFor(scene, PacketBuilder::ForCharacter("quest_exec")
                                   .Add("main_yn", "Y")
                                   .Add("quest_id", std::to_string(questid))
                                   .Add("region_stage", CurrentRegionStage()));
}

void QuestPackets::SendSubQuestExec(int questseq, const std::string&) {
  PacketSender::Send(PacketBuilder::ForCharacter("quest_exec")
                         .Add("main_yn", "N")
                         .Add("quest_seq", std::to_string(questseq))
                         .Add("region_stage", CurrentRegionStage()));
}

void QuestPackets::SendReword(int quest_id, int quest_seq, const std::string& main_yn,
                              const std::string& immediate) {
  // Stored before the packet goes out, so the kind of the claimed quest is already in the shared
  // state when the answer arrives.
  SharedObject2::GetInstance()->m_MainQuest = main_yn;
  PacketBuilder packet = PacketBuilder::ForCharacter("quest_complete");
  packet.Add("main_yn", main_yn).Add("immediate_yn", immediate);
  // Only the number that fits the kind is sent and the other argument is ignored. Any text but "Y"
  // takes the daily branch.
  if (main_yn == "Y")
    packet.Add("quest_id", std::to_string(quest_id));
  else
    packet.Add("quest_seq", std::to_string(quest_seq));
  PacketSender::Send(packet);
}

std::string QuestPackets::CurrentRegionStage() {
  const GameDataObject& data = *GameDataObject::GetInstance();
  // Map 3 with stage 12 gives "3_12".
  return std::to_string(data.m_iMapID) + "_" + std::to_string(data.m_iSelectedStage);
}
