/*
 * Builds the two synthesis requests and hands them to PacketSender; in the execute request the
 * argument order decides which item is raised and which is consumed.
 */
#include "upgrade/synth/SynthPackets.h"

#include "net/requests/PacketSender.h"

void SynthPackets::SendSynthInfo(const std::string& issueSeq) {
  PacketSender::Send(PacketBuilder::ForCharacter("synth_info").Add("issue_seq", issueSeq));
}

void SynthPackets::SendSynthStart(const std::string& mainSeq, const std::string& prodSeq) {
  PacketSender::Send(
      PacketBuilder::ForCharacter("synth_exec").Add("issue_seq", mainSeq).Add("addition_issue_seq", prodSeq));
}
