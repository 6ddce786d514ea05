/*
 * Sends the take for RecvMailSeq once more and leaves the stored seq unchanged.
 */
#include "social/mail/actions/MailItemRecv.h"

#include "core/state/SharedObject2.h"
#include "social/mail/requests/MailPackets.h"

void MailItemRecv::OnClick() {
  if (_check_delayTime()) return;
  MailPackets::SendMailItemGet(SharedObject2::GetInstance()->RecvMailSeq);
}
