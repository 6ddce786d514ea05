/*
 * Writes debug lines about store purchases, messages with their secrets masked and receipts as a
 * byte count; with debug logging off, neither function builds any text. The label is logged
 * unmasked.
 */
#include "shop/store/StoreLog.h"

#include <string>

#include "net/transport/PacketLog.h"
#include "platform/Log.h"

namespace storelog {

void Message(std::string_view label, std::string_view text) {
  if (!engine::Log::Enabled(engine::LogLevel::Debug)) return;
  engine::Log::Debug(std::string(label) + PacketLog::Redact(text));
}

void Receipt(std::string_view label, std::string_view receipt) {
  if (!engine::Log::Enabled(engine::LogLevel::Debug)) return;
  engine::Log::Debug(std::string(label) + "*** (" + std::to_string(receipt.size()) + " bytes)");
}

}  // namespace storelog
