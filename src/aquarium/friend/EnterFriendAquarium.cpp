/*
 * Reads the tank from the AquaComp on the button's parent row and hands it to EnterAquarium's
 * display steps. Without a parent or that component the click does nothing.
 */
#include "aquarium/friend/EnterFriendAquarium.h"

#include "aquarium/AquaNumbers.h"
#include "aquarium/friend/FriendAquariumManager.h"
#include "aquarium/scene/AquaComp.h"
#include "aquarium/scene/EnterAquarium.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"

using engine::GameObject;

void EnterFriendAquarium::OnClick() {
  if (_check_delayTime()) return;
  GameObject* row = gameObject()->parent();
  AquaComp* tank = row ? scenelookup::RequiredComponent<AquaComp>(*row, "AquaComp") : nullptr;
  if (!tank) return;
  // Stored before the tank is shown, because the friend's fish-list answer chooses its background
  // by this id.
  SharedObject2::GetInstance()->FriendAquaID = tank->id;
  EnterAquarium::ShowTank(*row, *tank, FriendAquariumManager::Find(),
                          aquanumbers::NoDecimals(aquanumbers::Float(tank->curr_gold, "current gold")));
}
