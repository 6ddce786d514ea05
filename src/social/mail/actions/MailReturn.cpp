/*
 * Sends a return for the seq the last started take left in RecvMailSeq.
 */
#include "social/mail/actions/MailReturn.h"

#include "core/state/SharedObject2.h"
#include "social/mail/requests/MailPackets.h"

void MailReturn::OnClick() {
  if (_check_delayTime()) return;
  MailPackets::SendMailReturn(SharedObject2::GetInstance()->RecvMailSeq);
}
