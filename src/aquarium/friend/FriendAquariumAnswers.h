#pragma once
// The two answers of a visit to a friend's aquarium: the friend's tanks
// ("friend_aquarium_list_ok"), whose representative tank's fish are asked for, and one tank's
// fish ("friend_aquarium_info_ok") with their rows and models.
#include "net/dispatch/PacketReply.h"

namespace friendaquariumanswers {

void RecvFriendAquariumListOK(const PacketReply& r);
void RecvFriendAquariumFishListOK(const PacketReply& r);

/// Binds the handlers above to their dispatch rows.
void Bind();

}  // namespace friendaquariumanswers
