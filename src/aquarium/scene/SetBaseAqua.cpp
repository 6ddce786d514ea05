/*
 * Sends the parent row's name as the tank to make representative.
 */
#include "aquarium/scene/SetBaseAqua.h"

#include "aquarium/requests/AquariumPackets.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"

void SetBaseAqua::OnClick() {
  if (_check_delayTime()) return;
  // Serves only as a check that a row has been chosen and still exists; the tank sent is the
  // parent row's.
  if (!SharedObject2::GetInstance()->prevSelectAqua) return;
  engine::GameObject* row = gameObject()->parent();
  if (!row) {
    scenelookup::ErrorOnce("SetBaseAqua: " + gameObject()->Path() + " has no tank row above it");
    return;
  }
  AquariumPackets::SendBaseAqua(row->name());
}
