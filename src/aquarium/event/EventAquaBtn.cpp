#include "aquarium/event/EventAquaBtn.h"

#include "aquarium/AquaEnums.h"
#include "aquarium/event/EventAquaUI.h"
#include "aquarium/event/NormalAquaUI.h"
#include "aquarium/requests/AquariumPackets.h"
#include "aquarium/scene/AquariumManager.h"
#include "core/state/SharedObject2.h"

void EventAquaBtn::OnClick() {
  if (_check_delayTime()) return;
  if (NormalAquaUI* normal = NormalAquaUI::Find()) normal->Hide();
  if (EventAquaUI* event = EventAquaUI::Find()) event->Show();
  // The event mode's objects sit under its own root, as on a direct entry.
  AquariumManager::ShowModeRoot(true);
  AquariumPackets::SendEventAquaInfo();
  SharedObject2::GetInstance()->currAquaKind = AquaKind::EventAqua;
}
