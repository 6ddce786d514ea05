#include "aquarium/scene/ReallySellAquarium.h"

#include "aquarium/requests/AquariumPackets.h"
#include "aquarium/scene/AquaComp.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"

void ReallySellAquarium::OnClick() {
  if (_check_delayTime()) return;
  engine::GameObject* row = SharedObject2::GetInstance()->prevSelectAqua.get();
  if (!row) {
    // The tank list was rebuilt since the sell button: that row is gone.
    engine::Log::Warning("ReallySellAquarium: the tank to sell is no longer listed; nothing is done");
    return;
  }
  auto* tank = scenelookup::RequiredComponent<AquaComp>(*row, "AquaComp");
  if (!tank) return;
  AquariumPackets::SellAqua(tank->seq);
}
