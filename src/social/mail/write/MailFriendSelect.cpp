/*
 * Copies the row object's name into the recipient label, which SendMail later reads as the target,
 * so the row's name matters.
 */
#include "social/mail/write/MailFriendSelect.h"

#include "core/ui/SceneLookup.h"
#include "social/mail/scene/MailBoxObj.h"

void MailFriendSelect::OnClick() {
  if (_check_delayTime()) return;
  MailBoxObj* box = MailBoxObj::Find();
  if (!box) return;
  scenelookup::SetLabel(box->SendUserNick, "SendUserNick", gameObject()->name());
  scenelookup::SetActive(box->FriendListPopup, "FriendListPopup", false);
}
