#pragma once
// The answers that move the tutorial on: which guided tutorial is due, and a tutorial's reward.
#include "net/dispatch/DispatchTable.h"

namespace tutorialanswers {

void RecvCurTutorialOK(const PacketReply& r);  ///< "current_tutorial_ok"
void RecvTutorialOK(const PacketReply& r);     ///< "tutorial_complete_ok"

void Bind();

}  // namespace tutorialanswers
