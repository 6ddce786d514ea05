/*
 * Walks UTF-8 text one code point at a time and applies UTF-16 rules to it without converting the
 * text. Trimming, measuring, comparing and repairing share one decoder, which moves the byte index
 * on by at least one per call, so their loops end on any input. It returns U+FFFD for a broken
 * sequence, with a flag that trimming and repairing read. Lower-casing, URL escaping and
 * substitution work on plain bytes.
 */
#include "platform/NetText.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

/// Decodes one code point; `valid` tells a real U+FFFD from a replaced sequence.
/// Follows the Unicode rule of replacing each maximal invalid subpart.
char32_t Decode(std::string_view s, std::size_t& i, bool& valid) {
  const auto b0 = static_cast<unsigned char>(s[i++]);
  valid = false;
  if (b0 < 0x80) {
    valid = true;
    return b0;
  }
  int need = 0;
  char32_t cp = 0;
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1Fu;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0Fu;
    if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07u;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;  // nothing beyond U+10FFFF
  } else {
    // Reached by 0x80..0xC1 and 0xF5..0xFF, which can start no valid sequence.
    return kReplacement;
  }
  // The narrowed range applies to the first continuation byte only; later ones take the full
  // 0x80..0xBF.
  for (int k = 0; k < need; ++k, lo = 0x80, hi = 0xBF) {
    if (i >= s.size()) return kReplacement;
    const auto b = static_cast<unsigned char>(s[i]);
    // The offending byte is left unread, since it may start the next character: E2 82 41 gives one
    // U+FFFD, then 'A'.
    if (b < lo || b > hi) return kReplacement;
    cp = (cp << 6) | (b & 0x3Fu);
    ++i;
  }
  valid = true;
  return cp;
}

/// The first UTF-16 code unit of a code point.
char32_t LeadUnit(char32_t c) { return c < 0x10000 ? c : 0xD800 + ((c - 0x10000) >> 10); }

}  // namespace

bool IsWhiteSpace(char32_t c) {
  if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return true;
  if (c < 0x85) return false;
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string Trim(std::string_view text) { return Trim(text, &IsWhiteSpace); }

std::string Trim(std::string_view text, bool (*drop)(char32_t)) {
  // A begin equal to the size means nothing was kept yet. For " a b " begin stops at 1 and end
  // moves on to 4, so inner white space stays; if everything is dropped, end remains 0 and the
  // result is empty.
  std::size_t begin = text.size();
  std::size_t end = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t at = i;
    bool valid = false;
    const char32_t c = Decode(text, i, valid);
    if (valid && drop(c)) continue;
    if (begin == text.size()) begin = at;
    end = i;
  }
  return begin < end ? std::string(text.substr(begin, end - begin)) : std::string();
}

char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  bool valid = false;
  return Decode(text, pos, valid);
}

std::string ToValidUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t at = i;
    bool valid = false;
    Decode(bytes, i, valid);
    if (valid) {
      out.append(bytes.substr(at, i - at));
    } else {
      out.append(kReplacementUtf8);
    }
  }
  return out;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) units += NextCodePoint(text, i) >= 0x10000 ? 2 : 1;
  return units;
}

int CompareOrdinal(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t ca = NextCodePoint(a, i);
    const char32_t cb = NextCodePoint(b, j);
    if (ca == cb) continue;
    // UTF-16 order differs from code point order here: U+1F600 has the lead unit 0xD83D, so it
    // sorts before U+FF5E although its code point is larger.
    const char32_t ua = LeadUnit(ca);
    const char32_t ub = LeadUnit(cb);
    // Equal lead units means two characters beyond U+FFFF: their order is the code points'.
    if (ua != ub) return ua < ub ? -1 : 1;
    return ca < cb ? -1 : 1;
  }
  // At least one text has ended: 1 if a has more left, -1 if b has, 0 if both ended together.
  return static_cast<int>(i < a.size()) - static_cast<int>(j < b.size());
}

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string EscapeUrlData(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Unsigned, so that bytes from 0x80 up give a table index of 0 to 15 below: 0xC3 becomes
    // "%C3".
    const auto c = static_cast<unsigned char>(ch);
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '_' || c == '.' || c == '~';
    if (unreserved) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string ReplaceArg0(std::string_view text, std::string_view arg) {
  constexpr std::string_view kItem = "{0}";
  std::string out;
  std::size_t from = 0;
  // The search resumes in the text after the item, so a "{0}" inside the argument is not replaced
  // again.
  for (std::size_t at; (at = text.find(kItem, from)) != std::string_view::npos; from = at + kItem.size()) {
    out.append(text.substr(from, at - from));
    out.append(arg);
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace engine
