#include "net/PacketLog.h"

#include <array>
#include <cctype>

#include "core/state/SharedObject2.h"
#include "platform/Log.h"

namespace PacketLog {
namespace {

// Members whose values identify the player or prove a purchase.
constexpr std::array<std::string_view, 6> kSecretKeys = {"push_token", "receipt",        "signature",
                                                         "account_id", "friend_account", "udid"};
constexpr std::string_view kMask = "***";

bool IsSecret(std::string_view key) {
  for (auto k : kSecretKeys) {
    if (k == key) return true;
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

}  // namespace

std::string Redact(std::string_view text) {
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
    out.append(text.substr(i, close + 1 - i));
    std::size_t colon = SkipSpace(text, close + 1);
    bool isKey = colon < text.size() && text[colon] == ':';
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

// The redaction and the line cost a pass over the text: only when the line goes somewhere.
void Sent(std::string_view text) {
  if (!SharedObject2::GetInstance()->ShowNetworkPacket) return;
  if (!engine::Log::Enabled(engine::LogLevel::Debug)) {
    ++SharedObject2::sendcount;
    return;
  }
  engine::Log::Debug("(+" + std::to_string(SharedObject2::sendcount) + ")Send : " + Redact(text));
  ++SharedObject2::sendcount;
}

void Received(std::string_view text) {
  if (!SharedObject2::GetInstance()->ShowNetworkPacket) return;
  int n = SharedObject2::recvcount.fetch_add(1);
  if (!engine::Log::Enabled(engine::LogLevel::Debug)) return;
  engine::Log::Debug("(-" + std::to_string(n) + ")Recv : " + Redact(text));
}

}  // namespace PacketLog
