/*
 * Sends a take for the seq of the row in m_MailParent; a row that is gone or has no MailComp sends
 * nothing.
 */
#include "social/mail/actions/FastGetMailItem.h"

#include "core/state/SharedObject2.h"
#include "social/mail/requests/MailPackets.h"
#include "social/mail/scene/MailComp.h"

void FastGetMailItem::OnClick() {
  if (_check_delayTime()) return;
  engine::GameObject* row = m_MailParent.get();
  const MailComp* mail = row ? row->GetComponent<MailComp>() : nullptr;
  if (!mail) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  // Kept so that a retry, cancel or return can name the same mail later.
  so.RecvMailSeq = mail->seq;
  MailPackets::SendMailItemGet(so.RecvMailSeq);
}
