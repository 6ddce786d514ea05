#pragma once
// Log lines about store purchases. Receipts, purchase tokens and the purchase reports carry what
// proves a purchase: they reach the log only through the packet log's redaction.
#include <string_view>

namespace storelog {

/// "`label``text`" with the secret members of the message `text` masked.
void Message(std::string_view label, std::string_view text);
/// "`label`***": a receipt is a secret as a whole; only its length is shown.
void Receipt(std::string_view label, std::string_view receipt);

}  // namespace storelog
