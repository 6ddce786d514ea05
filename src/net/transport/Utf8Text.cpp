#include "net/transport/Utf8Text.h"

#include <simdjson.h>

#include <cstring>

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

/// Length of the well-formed sequence at `p`, or the length of its maximal invalid subpart
/// negated (at least 1), following the Unicode table of well-formed byte sequences.
int SequenceAt(const std::uint8_t* p, std::size_t left) {
  const std::uint8_t b0 = p[0];
  if (b0 < 0x80) return 1;
  int need;
  std::uint8_t lo = 0x80, hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return -1;
  }
  int i = 1;
  for (; i <= need; ++i) {
    if (static_cast<std::size_t>(i) >= left) return -i;
    const std::uint8_t b = p[i];
    if (b < lo || b > hi) return -i;
    lo = 0x80;
    hi = 0xBF;
  }
  return i;
}

}  // namespace

std::string DecodeUtf8Lossy(std::span<const std::uint8_t> bytes) {
  // Nearly every text is well formed: told so by the parser's vectorised check and taken whole.
  if (simdjson::validate_utf8(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::string out;
  out.reserve(bytes.size());
  const std::uint8_t* p = bytes.data();
  std::size_t i = 0;
  std::size_t run = 0;  // start of the well-formed bytes not yet copied
  auto flush = [&](std::size_t end) { out.append(reinterpret_cast<const char*>(p + run), end - run); };
  while (i < bytes.size()) {
    // Answers are nearly all ASCII: such bytes are passed over 32, or else 8, at a time.
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    std::uint64_t w[4];
    if (i + sizeof w <= bytes.size()) {
      std::memcpy(w, p + i, sizeof w);
      if (((w[0] | w[1] | w[2] | w[3]) & kHigh) == 0) {
        i += sizeof w;
        continue;
      }
    }
    if (i + sizeof w[0] <= bytes.size()) {
      std::memcpy(w, p + i, sizeof w[0]);
      if ((w[0] & kHigh) == 0) {
        i += sizeof w[0];
        continue;
      }
    }
    if (p[i] < 0x80) {
      ++i;
      continue;
    }
    int n = SequenceAt(p + i, bytes.size() - i);
    if (n > 0) {
      i += static_cast<std::size_t>(n);
      continue;
    }
    flush(i);
    out.append(kReplacement);
    i += static_cast<std::size_t>(-n);
    run = i;
  }
  flush(i);
  return out;
}
