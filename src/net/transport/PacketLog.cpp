#include "net/transport/PacketLog.h"

#include <array>
#include <cctype>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/state/SharedObject2.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace PacketLog {
namespace {

// Members whose values identify the player or a device, or prove a purchase; compared in lower
// case ("tid" is the store's order id in a purchase report).
constexpr std::array<std::string_view, 27> kSecretKeys = {"push_token",
                                                          "pushkey",
                                                          "push_key",
                                                          "receipt",
                                                          "signature",
                                                          "account_id",
                                                          "accountid",
                                                          "friend_account",
                                                          "udid",
                                                          "deviceid",
                                                          "device_id",
                                                          "purchasetoken",
                                                          "purchase_token",
                                                          "orderid",
                                                          "order_id",
                                                          "tid",
                                                          "developerpayload",
                                                          "developer_payload",
                                                          "payload",
                                                          "guest_id",
                                                          "guestid",
                                                          "platform_id",
                                                          "platformid",
                                                          "platform_token",
                                                          "id_token",
                                                          "guest_account_id",
                                                          "kakao_account_id"};
constexpr std::string_view kMask = "***";
// The packet log shows whole messages up to this length; longer ones are cut.
constexpr std::size_t kPacketLogBytes = 4096;
// Strings holding JSON that holds strings holding JSON...: this many levels are looked into.
constexpr int kMaxInnerJson = 4;

bool IsSecret(std::string_view key) {
  std::string lower(key);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (auto k : kSecretKeys) {
    if (k == lower) return true;
  }
  return false;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// End of the JSON string whose opening quote is at `open` (index of the closing quote, or npos).
std::size_t StringEnd(std::string_view s, std::size_t open) {
  for (std::size_t i = open + 1; i < s.size(); ++i) {
    if (s[i] == '\\') {
      ++i;
    } else if (s[i] == '"') {
      return i;
    }
  }
  return std::string_view::npos;
}

/// A key's name with its escapes undone (enough to compare with plain ASCII names).
std::string KeyName(std::string_view raw) {
  std::string out;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\' || i + 1 >= raw.size()) {
      out += raw[i];
      continue;
    }
    char e = raw[++i];
    if (e == 'u' && i + 4 < raw.size()) {
      int v = 0;
      bool ok = true;
      for (std::size_t k = 1; k <= 4 && ok; ++k) {
        int h = HexValue(raw[i + k]);
        ok = h >= 0;
        v = v * 16 + h;
      }
      if (ok) {
        out += v < 0x80 ? static_cast<char>(v) : '?';
        i += 4;
        continue;
      }
    }
    out += e;
  }
  return out;
}

std::size_t SkipSpace(std::string_view s, std::size_t i) {
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

/// End (one past) of the value starting at `i`: a string, an object or array, or a bare word.
std::size_t ValueEnd(std::string_view s, std::size_t i) {
  if (i >= s.size()) return i;
  if (s[i] == '"') {
    std::size_t e = StringEnd(s, i);
    return e == std::string_view::npos ? s.size() : e + 1;
  }
  if (s[i] == '{' || s[i] == '[') {
    int depth = 0;
    for (std::size_t j = i; j < s.size(); ++j) {
      if (s[j] == '"') {
        j = StringEnd(s, j);
        if (j == std::string_view::npos) return s.size();
      } else if (s[j] == '{' || s[j] == '[') {
        ++depth;
      } else if ((s[j] == '}' || s[j] == ']') && --depth == 0) {
        return j + 1;
      }
    }
    return s.size();
  }
  std::size_t j = i;
  while (j < s.size() && s[j] != ',' && s[j] != '}' && s[j] != ']' &&
         !std::isspace(static_cast<unsigned char>(s[j]))) {
    ++j;
  }
  return j;
}

std::string RedactLevel(std::string_view text, int level);

/// A string value that holds JSON text, with that text's secrets masked; nothing when it holds
/// none (the value is then copied as it was).
std::optional<std::string> RedactInner(std::string_view quoted, int level) {
  if (level >= kMaxInnerJson || quoted.find_first_of("{[") == std::string_view::npos) return std::nullopt;
  try {
    nlohmann::json value = nlohmann::json::parse(quoted, nullptr, false);
    if (!value.is_string()) return std::nullopt;
    const std::string& inner = value.get_ref<const std::string&>();
    std::string redacted = RedactLevel(inner, level + 1);
    if (redacted == inner) return std::nullopt;
    return nlohmann::json(redacted).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (const std::bad_alloc&) {
    return std::string("\"") + std::string(kMask) + "\"";  // masked whole rather than shown unread
  }
}

}  // namespace

std::string Redact(std::string_view text) { return RedactLevel(text, 0); }

namespace {

std::string RedactLevel(std::string_view text, int level) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '"') {
      out += text[i++];
      continue;
    }
    std::size_t close = StringEnd(text, i);
    if (close == std::string_view::npos) {
      out.append(text.substr(i));
      break;
    }
    std::size_t colon = SkipSpace(text, close + 1);
    bool isKey = colon < text.size() && text[colon] == ':';
    const std::string_view quoted = text.substr(i, close + 1 - i);
    if (std::optional<std::string> inner = isKey ? std::nullopt : RedactInner(quoted, level)) {
      out += *inner;
    } else {
      out.append(quoted);
    }
    std::size_t next = close + 1;
    if (isKey && IsSecret(KeyName(text.substr(i + 1, close - i - 1)))) {
      std::size_t valueStart = SkipSpace(text, colon + 1);
      std::size_t valueEnd = ValueEnd(text, valueStart);
      out.append(text.substr(next, valueStart - next));
      if (valueEnd > valueStart) {
        out += '"';
        out += kMask;
        out += '"';
      }
      next = valueEnd;
    }
    i = next;
  }
  return out;
}

}  // namespace

// The redaction and the line cost a pass over the text: only when the line goes somewhere.
void Sent(std::string_view text) {
  if (!SharedObject2::GetInstance()->ShowNetworkPacket) return;
  if (!engine::Log::Enabled(engine::LogLevel::Debug)) {
    ++SharedObject2::sendcount;
    return;
  }
  engine::Log::Debug("(+" + std::to_string(SharedObject2::sendcount) +
                     ")Send : " + engine::BoundedForLog(Redact(text), kPacketLogBytes));
  ++SharedObject2::sendcount;
}

void Received(std::string_view text) {
  if (!SharedObject2::GetInstance()->ShowNetworkPacket) return;
  int n = SharedObject2::recvcount.fetch_add(1);
  if (!engine::Log::Enabled(engine::LogLevel::Debug)) return;
  engine::Log::Debug("(-" + std::to_string(n) +
                     ")Recv : " + engine::BoundedForLog(Redact(text), kPacketLogBytes));
}

}  // namespace PacketLog
