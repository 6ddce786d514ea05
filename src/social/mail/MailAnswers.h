#pragma once
// The mail answers: a note read or deleted, a gift taken or refused, a note sent. Each asks for
// the mailbox's lists again or says what happened.
namespace mailanswers {

/// Binds "mail_note_read_ok" (and the deletion), "mail_gift_earn_ok", "mail_gift_earn_fail" and
/// "mail_note_send_ok".
void Bind();

}  // namespace mailanswers
