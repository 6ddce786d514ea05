/*
 * Hands the click to WaitingFish::PopupClosed(), which owns the state behind the popup.
 */
#include "aquarium/scene/CloseAquaFailPopup.h"

#include "aquarium/WaitingFish.h"

void CloseAquaFailPopup::OnClick() {
  if (_check_delayTime()) return;
  WaitingFish::PopupClosed();
}
