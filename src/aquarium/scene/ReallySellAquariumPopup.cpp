/*
 * Reads the row that the sell button stored in prevSelectAqua and opens the second price popup
 * from it. Nothing is sold here.
 */
#include "aquarium/scene/ReallySellAquariumPopup.h"

#include "aquarium/scene/AquaComp.h"
#include "aquarium/scene/AquariumManager.h"
#include "aquarium/scene/SellAquarium.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"

void ReallySellAquariumPopup::OnClick() {
  if (_check_delayTime()) return;
  // prevSelectAqua is a weak reference, so get() gives null once the row is destroyed.
  engine::GameObject* row = SharedObject2::GetInstance()->prevSelectAqua.get();
  if (!row) {
    // The tank list was rebuilt since the sell button: that row is gone.
    engine::Log::Warning("ReallySellAquariumPopup: the tank to sell is no longer listed; nothing is done");
    return;
  }
  auto* tank = scenelookup::RequiredComponent<AquaComp>(*row, "AquaComp");
  AquariumManager* manager = AquariumManager::Find();
  // Both are needed: the tank supplies the price, the manager the popup.
  if (!tank || !manager) return;
  SellAquarium::ShowPricePopup(manager->AquaSell2Popup, "AquaSell2Popup", tank->sell_cost);
}
