/*
 * Builds the two transcendence requests and hands them to PacketSender; the main item travels as
 * "issue_seq" and the material as "addition_issue_seq", so their order matters.
 */
#include "upgrade/synth/TransPackets.h"

#include "net/requests/PacketSender.h"

void TransPackets::SendTransInfo(const std::string& issueSeq) {
  PacketSender::Send(PacketBuilder::ForCharacter("trans_info").Add("issue_seq", issueSeq));
}

void TransPackets::SendTransStart(const std::string& mainSeq, const std::string& prodSeq) {
  PacketSender::Send(
      PacketBuilder::ForCharacter("trans_exec").Add("issue_seq", mainSeq).Add("addition_issue_seq", prodSeq));
}
