#pragma once
// The aquarium's answers that end a fishing round: the landed fish kept ("add_to_aquarium_ok",
// "add_to_aquarium_fail", "add_to_event_aqua_ok") or sold ("sell_fish_ok"), in the fishing scene
// or in an aquarium. Each returns the fishing scene, when open, to its ready state, so the next
// cast can follow; the fish that waits for room moves through WaitingFish. What they would do in
// the friend's aquarium, which is not built, is logged once and skipped.
#include <string>

#include "net/dispatch/PacketReply.h"

namespace catchanswers {

void RecvAddToAquariumFishOK(const PacketReply& r);
void RecvAddToAquariumFishFail(const PacketReply& r);
void RecvAddToEventAquaFishOK(const PacketReply& r);
void RecvSellFishOK(const PacketReply& r);
/// Shows the sale's gold `price` on the gold effect "Gold_effect" and sets m_SellCostEffect; a
/// price that is no whole number is logged and shows nothing.
void SetSellCost(const std::string& price);

/// Binds the handlers above to their dispatch rows.
void Bind();

}  // namespace catchanswers
