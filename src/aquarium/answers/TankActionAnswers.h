#pragma once
// The answers to the tank actions: a harvest ("aquarium_gather_gold_ok"), a new representative
// tank ("aquarium_set_base_ok"), a tank sold ("aquarium_sell_ok") and a fish moved
// ("aquarium_move_fish_ok"). None reads a field; each asks for the tank list again.
#include "net/dispatch/PacketReply.h"

namespace tankactionanswers {

void RecvAquaHavestOK(const PacketReply& r);
void RecvAquariumSetBaseOK(const PacketReply& r);
void RecvAquariumSellOK(const PacketReply& r);
void RecvAquaMoveFishOK(const PacketReply& r);

/// Binds the handlers above to their dispatch rows.
void Bind();

}  // namespace tankactionanswers
