// Number parsing with .NET's rules for the invariant culture. Results are correctly
// rounded (std::from_chars); .NET Framework's own conversion can be a bit off in the last
// place for texts of more than 15 digits, which the game never sends.
#include <charconv>
#include <cmath>
#include <string>

#include "platform/NetNumber.h"
#include "platform/NetText.h"

namespace engine {
namespace {

/// The white space number parsing skips: ASCII only, unlike Trim.
bool IsNumberWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// A scanned number: 0.digits x 10^scale, digits without leading zeros.
struct Scanned {
  bool negative = false;
  std::string digits;
  long long scale = 0;
};

/// .NET's ParseNumber for the Integer style, or with `real` for Float | AllowThousands.
std::optional<Scanned> Scan(std::string_view s, bool real) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n && IsNumberWhite(s[i])) ++i;
  Scanned r;
  // No white space may follow the sign.
  if (i < n && (s[i] == '+' || s[i] == '-')) r.negative = s[i++] == '-';
  bool anyDigit = false;
  bool decimal = false;
  for (; i < n; ++i) {
    const char c = s[i];
    if (IsDigit(c)) {
      anyDigit = true;
      if (c != '0' || !r.digits.empty()) {
        r.digits += c;
        if (!decimal) ++r.scale;
      } else if (decimal) {
        --r.scale;
      }
    } else if (real && c == '.' && !decimal) {
      decimal = true;
    } else if (real && c == ',' && anyDigit && !decimal) {
      // Group separators are skipped wherever they stand in the whole part.
    } else {
      break;
    }
  }
  if (!anyDigit) return std::nullopt;
  if (real && i < n && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    bool negExp = false;
    if (j < n && (s[j] == '+' || s[j] == '-')) negExp = s[j++] == '-';
    // Without digits the 'e' is not an exponent, and the text then fails below.
    if (j < n && IsDigit(s[j])) {
      long long exp = 0;
      for (; j < n && IsDigit(s[j]); ++j) exp = exp > 1000 ? 9999 : exp * 10 + (s[j] - '0');
      r.scale += negExp ? -exp : exp;
      i = j;
    }
  }
  while (i < n && IsNumberWhite(s[i])) ++i;
  if (i != n) return std::nullopt;
  return r;
}

/// The common plain forms, "-12" and "0.25": a sign, digits and at most one fraction, nothing else.
/// They read as the full rules read them, without building the digit text.
bool IsPlainNumber(std::string_view s, bool real, std::size_t maxDigits) {
  std::size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
  const std::size_t first = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  const std::size_t whole = i - first;
  if (whole == 0 || whole > maxDigits) return false;
  if (i == s.size()) return true;
  if (!real || s[i] != '.') return false;
  const std::size_t fraction = ++i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i == s.size() && i > fraction;
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 64;
  std::string q = "\"" + std::string(text.substr(0, kShown));
  return q + (text.size() > kShown ? "...\"" : "\"");
}

template <class T>
T OrThrow(std::optional<T> v, std::string_view text, const char* what) {
  if (!v) throw FormatError(std::string("not ") + what + ": " + Quoted(text));
  return *v;
}

}  // namespace

std::optional<std::int32_t> TryParseInt32(std::string_view text) {
  if (IsPlainNumber(text, false, 9)) {
    std::int32_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
  }
  auto s = Scan(text, false);
  if (!s) return std::nullopt;
  constexpr long long kMaxDigits = 10;
  if (s->scale > kMaxDigits) return std::nullopt;
  long long v = 0;
  for (char c : s->digits) v = v * 10 + (c - '0');
  if (s->negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

std::int32_t ParseInt32(std::string_view text) {
  return OrThrow(TryParseInt32(text), text, "a whole number");
}

std::optional<double> TryParseDouble(std::string_view text) {
  if (IsPlainNumber(text, true, 15)) {
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v == 0 ? 0.0 : v;  // as below, a zero is always +0
  }
  auto s = Scan(text, true);
  if (!s) {
    const std::string t = Trim(text);
    if (t == "NaN") return std::nan("");
    if (t == "Infinity") return HUGE_VAL;
    if (t == "-Infinity") return -HUGE_VAL;
    return std::nullopt;
  }
  // As in .NET Framework, a zero is always +0.
  if (s->digits.empty()) return 0.0;
  std::string literal = s->digits;
  literal += 'e';
  literal += std::to_string(s->scale - static_cast<long long>(s->digits.size()));
  double v = 0;
  auto r = std::from_chars(literal.data(), literal.data() + literal.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    if (s->scale > 0) return std::nullopt;
    return 0.0;
  }
  return s->negative ? -v : v;
}

double ParseDouble(std::string_view text) { return OrThrow(TryParseDouble(text), text, "a number"); }

std::optional<float> TryParseFloat(std::string_view text) {
  auto d = TryParseDouble(text);
  if (!d) return std::nullopt;
  if (!std::isfinite(*d)) return static_cast<float>(*d);  // "NaN" and the infinity symbols
  // Doubles from here on round to infinity as floats.
  const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
  if (std::fabs(*d) >= limit) return std::nullopt;
  return static_cast<float>(*d);
}

float ParseFloat(std::string_view text) { return OrThrow(TryParseFloat(text), text, "a number"); }

std::optional<bool> TryParseBool(std::string_view text) {
  // bool.Parse trims NUL as well as white space.
  const std::string t = AsciiLower(Trim(text, [](char32_t c) { return c == 0 || IsWhiteSpace(c); }));
  if (t == "true") return true;
  if (t == "false") return false;
  return std::nullopt;
}

bool ParseBool(std::string_view text) { return OrThrow(TryParseBool(text), text, "true or false"); }

}  // namespace engine
