/*
 * Leaves the event mode: hides its objects, shows the tank mode's, switches the mode root and asks
 * for the tank list. A missing UI component skips only its own switch.
 */
#include "aquarium/event/NormalAquaBtn.h"

#include "aquarium/AquaEnums.h"
#include "aquarium/event/EventAquaUI.h"
#include "aquarium/event/NormalAquaUI.h"
#include "aquarium/requests/AquariumPackets.h"
#include "aquarium/scene/AquariumManager.h"
#include "core/state/SharedObject2.h"

void NormalAquaBtn::OnClick() {
  if (_check_delayTime()) return;
  if (EventAquaUI* event = EventAquaUI::Find()) event->Hide();
  if (NormalAquaUI* normal = NormalAquaUI::Find()) normal->Show();
  AquariumManager::ShowModeRoot(false);
  AquariumPackets::SendAquariumList();
  SharedObject2& so = *SharedObject2::GetInstance();
  so.currAquaKind = AquaKind::NormalAqua;
  so.currAquaEvent = AquaEvent::FirstEnter;
}
