/*
 * Requests the notes alone, unless _check_delayTime() holds the click back.
 */
#include "social/mail/scene/TapMailNote.h"

#include "social/mail/requests/MailPackets.h"

void TapMailNote::OnClick() {
  if (_check_delayTime()) return;
  MailPackets::SendMailNoteList();
}
