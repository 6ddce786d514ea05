/*
 * Sends the deletion of selectmailseq, which MailDetailInfo stored when the note was opened, and
 * hides the detail panel without waiting for the answer.
 */
#include "social/mail/actions/MailDelete.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "social/mail/requests/MailPackets.h"
#include "social/mail/scene/MailBoxObj.h"

void MailDelete::OnClick() {
  if (_check_delayTime()) return;
  MailPackets::SendMailDelete(SharedObject2::GetInstance()->selectmailseq);
  if (MailBoxObj* box = MailBoxObj::Find()) scenelookup::SetActive(box->RecvMailInfo, "RecvMailInfo", false);
}
