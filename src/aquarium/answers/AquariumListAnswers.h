#pragma once
// The two answers that carry what the aquarium scene shows: the player's tanks
// ("aquarium_list_ok"), followed up by SharedObject2::currAquaEvent, and one tank's fish
// ("aquarium_fish_list_ok") with their rows and models.
#include "net/dispatch/PacketReply.h"

namespace aquariumlistanswers {

void RecvAquariumListOK(const PacketReply& r);
void RecvAquariumFishListOK(const PacketReply& r);

/// Binds the handlers above to their dispatch rows.
void Bind();

}  // namespace aquariumlistanswers
