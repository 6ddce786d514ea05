/*
 * Re-shows the panels when the delay check passes and their holder is found.
 */
#include "aquarium/scene/AquaPopupExit.h"

#include "aquarium/scene/AquariumObj.h"

void AquaPopupExit::OnClick() {
  if (_check_delayTime()) return;
  if (AquariumObj* panels = AquariumObj::Find()) panels->Show();
}
