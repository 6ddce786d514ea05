/*
 * Writes the friend and both scene names into SharedObject2; a debounced click leaves them all as
 * they were.
 */
#include "app/navigation/MoveToFriendInfo.h"

#include "core/state/SharedObject2.h"

void MoveToFriendInfo::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2* so = SharedObject2::GetInstance();
  so->m_BeforScene = "Scene_Friend";
  so->NextScene = "Scene_Frdinfo";
  so->SelectFriend = gameObject()->name();
  so->m_SelectFirendState = m_FirendShipState;
}
