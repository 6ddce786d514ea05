#include "social/mail/scene/SendMailList.h"

#include "social/mail/requests/MailPackets.h"

void SendMailList::OnClick() {
  if (_check_delayTime()) return;
  MailPackets::SendMailNoteList();
  // Answers arriving in this order leave the gifts in the shared grid.
  MailPackets::SendMailGiftList();
}
