/*
 * Passes an accepted click on to AquariumObj, which hides its panels.
 */
#include "aquarium/scene/AquaListBtn.h"

#include "aquarium/scene/AquariumObj.h"

void AquaListBtn::OnClick() {
  if (_check_delayTime()) return;
  if (AquariumObj* panels = AquariumObj::Find()) panels->Hide();
}
