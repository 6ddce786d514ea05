/*
 * Takes the friend from SharedObject2's g_VisiteFriendCharID, which must therefore be set before
 * this button is used.
 */
#include "aquarium/friend/ClickFriendAquaList.h"

#include "aquarium/requests/AquariumPackets.h"
#include "core/state/SharedObject2.h"

void ClickFriendAquaList::OnClick() {
  if (_check_delayTime()) return;
  AquariumPackets::SendFriendAquariumList(SharedObject2::GetInstance()->g_VisiteFriendCharID, m_ClickAquaSeq);
}
