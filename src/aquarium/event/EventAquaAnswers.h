#pragma once
// The event aquarium's answers: the event information (which asks for the fish), the event fish
// with their rows and models, and the player's collection goals.
#include "net/dispatch/PacketReply.h"

namespace eventaquaanswers {

void RecvEventAquaInfoOK(const PacketReply& r);
void RecvEventAquaFishListOK(const PacketReply& r);
void RecvEventAquaCollectGoalOK(const PacketReply& r);

/// Binds the handlers above and the ladder's to their dispatch rows.
void Bind();

}  // namespace eventaquaanswers
