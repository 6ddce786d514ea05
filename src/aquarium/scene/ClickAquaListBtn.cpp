/*
 * Sets the list type before asking for the list, because ClickAquaList ignores touches under any
 * other.
 */
#include "aquarium/scene/ClickAquaListBtn.h"

#include "aquarium/requests/AquariumPackets.h"
#include "core/state/SharedObject2.h"

void ClickAquaListBtn::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2::GetInstance()->m_AquaListType = kListType;
  AquariumPackets::SendAquaList("ClickAquaListBtn");
}
