#pragma once
// The two answers that carry what the aquarium scene shows: the player's tanks
// ("aquarium_list_ok"), followed up by SharedObject2::currAquaEvent, and one tank's fish
// ("aquarium_fish_list_ok") with their rows and models.
#include <memory>
#include <nlohmann/json.hpp>

#include "net/dispatch/PacketReply.h"
#include "platform/GameObject.h"

struct AquariumInfo;

namespace aquariumlistanswers {

/// One tank of a tank list, its name replaced by the server text.
std::shared_ptr<AquariumInfo> ReadTank(const nlohmann::json& tank);
/// Destroys the tank rows under `grid` and forgets the selected and representative rows.
void ClearTankRows(engine::GameObject& grid);

void RecvAquariumListOK(const PacketReply& r);
void RecvAquariumFishListOK(const PacketReply& r);

/// Binds the handlers above to their dispatch rows.
void Bind();

}  // namespace aquariumlistanswers
