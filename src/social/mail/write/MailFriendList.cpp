/*
 * Sends one friend list request marked with the mailbox scene.
 */
#include "social/mail/write/MailFriendList.h"

#include "social/friends/requests/FriendPackets.h"

void MailFriendList::OnClick() {
  if (_check_delayTime()) return;
  FriendPackets::SendFriendList(eScene::SCENE_MAIL_BOX, "F", "", "1");
}
