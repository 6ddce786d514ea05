#pragma once
// The point-reward ladder under "Mission_Substance": its steps from the ladder answer, and the
// claimed step's marks from the claim answer.
#include "net/dispatch/PacketReply.h"

namespace pointrewardanswers {

/// Steps shown at most; the answer's further steps are not shown or counted.
inline constexpr int kSteps = 6;
/// The ladder's objects, below the event mode's UI root "UI Root (Event)".
inline constexpr const char* kLadder = "Camera/Anchor/Panel_Reward/Mission_Substance";

void RecvEventAquaShowRewardOK(const PacketReply& r);
void RecvEventAquaPointRewardOK(const PacketReply& r);

void Bind();

}  // namespace pointrewardanswers
