#pragma once
// The two mail list answers. Both draw into the one grid "MailUIGrid": each destroys its rows,
// builds them again from the answer and shows only its own tab badge, so the grid shows the list
// answered last.
#include "net/dispatch/PacketAnalyzer_fishing.h"

namespace maillistanswers {

/// "mail_gift_list_ok": one row per gift with its attachment's icon and name, the take handler on
/// each icon, the gift badge and the empty-mailbox picture.
void RecvMailGiftListOK(const PacketReply& r);
/// "mail_note_list_ok": one row per note with its writer, text and date, the new mark on the
/// unread ones and their count on the note badge.
void RecvMailNoteListOK(const PacketReply& r);
/// Binds both to their rows.
void Bind();

}  // namespace maillistanswers
