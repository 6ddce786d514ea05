#pragma once
// The packet log: every sent and received message text with its running number, while
// SharedObject2::ShowNetworkPacket is set. Secrets in the texts never reach the log.
#include <string>
#include <string_view>

namespace PacketLog {

/// The text with the values of secret members (push tokens, purchase tokens, order ids, developer
/// payloads, receipts, signatures, guest, platform, account and device ids; names in any case)
/// replaced by "***", also inside JSON carried in a string value; everything else, the layout
/// included, stays as it was. Works on any text, JSON or not.
std::string Redact(std::string_view text);

/// "(+N)Send : text" (redacted, cut after a few KiB), then N+1 (main thread).
void Sent(std::string_view text);
/// "(-N)Recv : text", then N+1 (any thread; the counter is atomic).
void Received(std::string_view text);

}  // namespace PacketLog
