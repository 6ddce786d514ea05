/*
 * Empties the tank view by destroying the children of "FishCrowd".
 */
#include "aquarium/scene/AquaFishAdd.h"

#include "core/ui/SceneLookup.h"

void AquaFishAdd::ClearAquarium() {
  if (engine::GameObject* crowd = scenelookup::Required("FishCrowd")) engine::DestroyChildren(crowd);
}
