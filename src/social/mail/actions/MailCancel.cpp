/*
 * Sends a cancel for the seq that FastGetMailItem or MailAllGift stored last.
 */
#include "social/mail/actions/MailCancel.h"

#include "core/state/SharedObject2.h"
#include "social/mail/requests/MailPackets.h"

void MailCancel::OnClick() {
  if (_check_delayTime()) return;
  MailPackets::SendMailCancel(SharedObject2::GetInstance()->RecvMailSeq);
}
