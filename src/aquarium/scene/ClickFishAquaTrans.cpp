#include "aquarium/scene/ClickFishAquaTrans.h"

#include "aquarium/requests/AquariumPackets.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"
#include "platform/OptString.h"

void ClickFishAquaTrans::OnClick() {
  if (_check_delayTime()) return;
  const std::string fish = engine::TextOrEmpty(SharedObject2::GetInstance()->curFishSeq);
  if (fish.empty()) {
    // No fish was opened: a move of no fish would only be refused by the server.
    engine::Log::Warning("ClickFishAquaTrans: no fish was opened; nothing is moved");
    return;
  }
  engine::GameObject* row = gameObject()->parent();
  if (!row) {
    scenelookup::ErrorOnce("ClickFishAquaTrans: " + gameObject()->Path() + " has no tank row above it");
    return;
  }
  AquariumPackets::SendMoveFish(fish, row->name());
}
