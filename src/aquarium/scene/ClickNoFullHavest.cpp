/*
 * Sends the harvest request for selectAquaSeq and records GetGold in currAquaEvent, the shared
 * mark of the latest tank action.
 */
#include "aquarium/scene/ClickNoFullHavest.h"

#include "aquarium/AquaEnums.h"
#include "aquarium/requests/AquariumPackets.h"
#include "core/state/SharedObject2.h"

void ClickNoFullHavest::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  AquariumPackets::SendAquaHavest(so.selectAquaSeq);
  so.currAquaEvent = AquaEvent::GetGold;
}
