#pragma once
// A refused take of a gift's attachment.
#include "net/dispatch/PacketAnalyzer_fishing.h"

namespace mailtakeanswers {

/// For "not_enough_inventory_field1": asks whether the inventory of category "field1" has room, on
/// the mailbox's behalf (the inventory answer then offers a slot or takes the gift again). Any
/// other code only ends the wait. The loading panel is hidden in every case.
void MailAttachAcceptFail(const PacketReply& r);
/// Binds MailAttachAcceptFail to its rows.
void Bind();

}  // namespace mailtakeanswers
