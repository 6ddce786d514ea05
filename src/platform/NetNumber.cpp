// Number formatting. The custom-format pass follows .NET Framework's NumberToStringFormat
// step by step, so that digit places, groups and literals land where .NET puts them.
#include "platform/NetNumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kAllDigits = INT_MAX;

/// Decimal digits held in place, so that formatting a number allocates nothing but its text.
/// A double's exact expansion has at most 767 significant digits.
class Digits {
 public:
  static constexpr std::size_t kCapacity = 768;

  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  char back() const { return buf_[size_ - 1]; }
  void pop_back() { --size_; }
  char& operator[](std::size_t i) { return buf_[i]; }
  char operator[](std::size_t i) const { return buf_[i]; }
  /// Keeps the first `n` digits (never more than there are).
  void truncate(std::size_t n) { size_ = std::min(size_, n); }
  void append(std::string_view text) {
    const std::size_t n = std::min(text.size(), kCapacity - size_);
    std::copy_n(text.data(), n, buf_.data() + size_);
    size_ += n;
  }
  std::string_view view() const { return {buf_.data(), size_}; }

 private:
  std::array<char, kCapacity> buf_{};
  std::size_t size_ = 0;
};

/// A decimal number: 0.digits x 10^scale. Digits carry no leading or trailing zeros;
/// zero has none.
struct Decimal {
  Digits digits;
  int scale = 0;
  bool negative = false;
  bool nan = false;
  bool infinite = false;
};

void DropTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

Decimal ExactDecimal(std::uint64_t magnitude, bool negative) {
  Decimal d;
  if (magnitude == 0) return d;
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
  d.digits.append(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
  d.scale = static_cast<int>(d.digits.size());
  d.negative = negative;
  DropTrailingZeros(d);
  return d;
}

/// Every digit of the binary value: a double's expansion always ends.
Decimal ExactDecimal(double v) {
  Decimal d;
  d.negative = std::signbit(v);
  if (std::isnan(v)) {
    d.nan = true;
    return d;
  }
  if (std::isinf(v)) {
    d.infinite = true;
    return d;
  }
  if (v == 0) return d;
  const double magnitude = std::fabs(v);
  // Whole numbers below 2^53 are exact as integers: no need for the 767-digit expansion.
  if (magnitude < 9007199254740992.0 && magnitude == std::floor(magnitude))
    return ExactDecimal(static_cast<std::uint64_t>(magnitude), d.negative);
  // 768 significant digits cover the longest expansion a double has (767).
  char buf[800];
  auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 767);
  std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
  std::size_t e = text.find('e');
  std::string_view rest = text.substr(2, e - 2);
  // Most of the 767 places are zeros: cut them here rather than one by one.
  rest = rest.substr(0, rest.find_last_not_of('0') + 1);
  d.digits.append(text.substr(0, 1));
  d.digits.append(rest);
  int exponent = 0;
  std::string_view exp = text.substr(e + 1);
  if (exp.front() == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  d.scale = exponent + 1;
  DropTrailingZeros(d);
  return d;
}

/// Keeps `pos` significant digits (.NET's RoundNumber, with a choice of tie rule).
/// A result of zero loses its sign.
void RoundDigits(Decimal& d, int pos, Tie tie) {
  Digits& dig = d.digits;
  const int n = static_cast<int>(dig.size());
  bool up = false;
  if (pos >= 0 && pos < n) {
    const char next = dig[static_cast<std::size_t>(pos)];
    if (tie == Tie::AwayFromZero) {
      up = next >= '5';
    } else {
      const bool moreAfter = n > pos + 1;  // digits carry no trailing zeros
      const bool prevOdd = pos > 0 && (dig[static_cast<std::size_t>(pos - 1)] - '0') % 2 == 1;
      up = next > '5' || (next == '5' && (moreAfter || prevOdd));
    }
  }
  int i = std::clamp(pos, 0, n);
  if (up) {
    while (i > 0 && dig[static_cast<std::size_t>(i - 1)] == '9') --i;
    if (i > 0) {
      ++dig[static_cast<std::size_t>(i - 1)];
    } else {
      ++d.scale;
      dig[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && dig[static_cast<std::size_t>(i - 1)] == '0') --i;
  }
  dig.truncate(static_cast<std::size_t>(i));
  if (i == 0) {
    d.scale = 0;
    d.negative = false;
  }
}

/// The number ready for formatting, and how a format rounds it further.
struct Prepared {
  Decimal number;
  int precision;  // significant digits the runtime keeps for this type
  Tie tie;

  /// Rounds to `pos` digits. Away from zero works on the already reduced digits as .NET
  /// does; to even works on the exact value as Math.Round does, and the result then gets
  /// the type's digit limit, as when the rounded value is printed.
  void RoundTo(int pos) {
    RoundDigits(number, pos, tie);
    if (tie == Tie::ToEven) RoundDigits(number, precision, Tie::AwayFromZero);
  }
};

Prepared Prepare(const NetNumber& value, Tie tie) {
  Prepared p{{}, kAllDigits, tie};
  switch (value.kind()) {
    case NetNumber::Kind::Integer:
      p.number = ExactDecimal(value.magnitude(), value.negative());
      break;
    case NetNumber::Kind::Float:
    case NetNumber::Kind::Double: {
      p.precision = value.kind() == NetNumber::Kind::Float ? kFloatDigits : kDoubleDigits;
      p.number = ExactDecimal(value.real());
      const bool finite = !p.number.nan && !p.number.infinite;
      if (finite && tie == Tie::AwayFromZero) RoundDigits(p.number, p.precision, Tie::AwayFromZero);
      break;
    }
  }
  return p;
}

std::string SpecialText(const Decimal& d) {
  if (d.nan) return "NaN";
  return d.negative ? "-Infinity" : "Infinity";
}

/// Digit source that yields '\0' once the digits run out, as .NET's digit buffer does.
class DigitReader {
 public:
  explicit DigitReader(const Digits& digits) : digits_(digits) {}
  bool More() const { return next_ < digits_.size(); }
  char Next() { return More() ? digits_[next_++] : '\0'; }

 private:
  const Digits& digits_;
  std::size_t next_ = 0;
};

std::string General(Decimal d, int precision) {
  RoundDigits(d, precision, Tie::AwayFromZero);
  std::string out;
  if (d.negative) out += '-';
  int digPos = d.scale;
  const bool scientific = digPos > precision || digPos < -3;
  if (scientific) digPos = 1;
  DigitReader dig(d.digits);
  if (digPos > 0) {
    do {
      out += dig.More() ? dig.Next() : '0';
    } while (--digPos > 0);
  } else {
    out += '0';
  }
  if (dig.More() || digPos < 0) {
    out += '.';
    for (; digPos < 0; ++digPos) out += '0';
    while (dig.More()) out += dig.Next();
  }
  if (scientific) {
    const int e = d.scale - 1;
    out += 'E';
    out += e < 0 ? '-' : '+';
    const std::string exp = std::to_string(e < 0 ? -e : e);
    if (exp.size() < 2) out += '0';
    out += exp;
  }
  return out;
}

/// "F<n>" and "N<n>".
std::string Fixed(Prepared p, int decimals, bool grouped) {
  Decimal& d = p.number;
  p.RoundTo(d.scale + decimals);
  std::string out;
  if (d.negative) out += '-';
  DigitReader dig(d.digits);
  if (d.scale > 0) {
    for (int left = d.scale; left > 0; --left) {
      out += dig.More() ? dig.Next() : '0';
      if (grouped && left > 1 && (left - 1) % 3 == 0) out += ',';
    }
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += '.';
    int zeros = d.scale < 0 ? std::min(-d.scale, decimals) : 0;
    out.append(static_cast<std::size_t>(zeros), '0');
    for (decimals -= zeros; decimals > 0; --decimals) out += dig.More() ? dig.Next() : '0';
  }
  return out;
}

[[noreturn]] void Unsupported(std::string_view format, std::string_view what) {
  throw FormatError("number format \"" + std::string(format) + "\": " + std::string(what) +
                    " is not supported");
}

/// Index just past the literal that starts with the quote at `i`.
std::size_t SkipQuoted(std::string_view format, std::size_t i) {
  const std::size_t close = format.find(format[i], i + 1);
  return close == std::string_view::npos ? format.size() : close + 1;
}

std::string Custom(Prepared p, std::string_view format) {
  Decimal& d = p.number;
  // Pass 1: where the digit places, the point and the group separators are.
  int digitCount = 0;
  int decimalPos = -1;
  int firstDigit = INT_MAX;
  int lastDigit = 0;
  int thousandPos = -1;
  int thousandCount = 0;
  bool thousandSeps = false;
  int scaleAdjust = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char ch = format[i];
    switch (ch) {
      case '#':
        ++digitCount;
        break;
      case '0':
        if (firstDigit == INT_MAX) firstDigit = digitCount;
        lastDigit = ++digitCount;
        break;
      case '.':
        if (decimalPos < 0) decimalPos = digitCount;
        break;
      case ',':
        if (digitCount > 0 && decimalPos < 0) {
          if (thousandPos >= 0) {
            if (thousandPos == digitCount) {
              ++thousandCount;
              break;
            }
            thousandSeps = true;
          }
          thousandPos = digitCount;
          thousandCount = 1;
        }
        break;
      case '%':
        scaleAdjust += 2;
        break;
      case '\'':
      case '"':
        i = SkipQuoted(format, i) - 1;
        break;
      case '\\':
        ++i;
        break;
      case ';':
        Unsupported(format, "a ';' section");
      case 'E':
      case 'e': {
        const std::string_view rest = format.substr(i + 1);
        if (rest.starts_with('0') || rest.starts_with("+0") || rest.starts_with("-0")) {
          Unsupported(format, "an exponent");
        }
        break;
      }
      case '\xE2':  // U+2030 PER MILLE SIGN
        if (format.substr(i).starts_with("\xE2\x80\xB0")) Unsupported(format, "per mille");
        break;
      default:
        break;
    }
  }
  if (decimalPos < 0) decimalPos = digitCount;
  if (thousandPos >= 0) {
    if (thousandPos == decimalPos) {
      scaleAdjust -= thousandCount * 3;
    } else {
      thousandSeps = true;
    }
  }
  if (!d.digits.empty()) {
    d.scale += scaleAdjust;
    p.RoundTo(d.scale + digitCount - decimalPos);
  } else {
    d.negative = false;
    d.scale = 0;
  }
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos = std::max(d.scale, decimalPos);
  int adjust = d.scale - decimalPos;

  // Group separators go after the digit whose place (counted from the point) is one more than
  // a multiple of three, from the leftmost group that has digits on both sides.
  int groupIndex = -1;
  if (thousandSeps) {
    const int totalDigits = digPos + std::min(adjust, 0);
    const int numDigits = std::max(firstDigit, totalDigits);
    groupIndex = (numDigits - 1) / 3 - 1;
  }

  // Pass 2: write the text.
  std::string out;
  if (d.negative) out += '-';
  DigitReader dig(d.digits);
  auto put = [&](char c) {
    out += c;
    if (digPos > 1 && groupIndex >= 0 && digPos == 3 * (groupIndex + 1) + 1) {
      out += ',';
      --groupIndex;
    }
  };
  bool decimalWritten = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char ch = format[i];
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // Integer digits beyond the format's places all come out at its first place.
      for (; adjust > 0; --adjust, --digPos) put(dig.More() ? dig.Next() : '0');
    }
    switch (ch) {
      case '#':
      case '0': {
        char c;
        if (adjust < 0) {
          ++adjust;
          c = digPos <= firstDigit ? '0' : '\0';
        } else {
          c = dig.More() ? dig.Next() : (digPos > lastDigit ? '0' : '\0');
        }
        if (c != '\0') put(c);
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        if (lastDigit < 0 || (decimalPos < digitCount && dig.More())) {
          out += '.';
          decimalWritten = true;
        }
        break;
      case '%':
        out += '%';
        break;
      case ',':
        break;
      case '\'':
      case '"': {
        // An unclosed quote runs to the end of the format.
        const std::size_t close = std::min(format.find(ch, i + 1), format.size());
        out.append(format.substr(i + 1, close - i - 1));
        i = close;
        break;
      }
      case '\\':
        if (i + 1 < format.size()) out += format[++i];
        break;
      default:
        out += ch;
        break;
    }
  }
  return out;
}

/// .NET reads a letter plus at most two digits as a standard format; anything else is custom.
bool IsStandard(std::string_view format, char& letter, int& digits) {
  const char c = format[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  const std::string_view rest = format.substr(1);
  if (rest.size() > 2 ||
      !std::all_of(rest.begin(), rest.end(), [](char x) { return x >= '0' && x <= '9'; })) {
    return false;
  }
  letter = c;
  digits = -1;
  if (!rest.empty()) std::from_chars(rest.data(), rest.data() + rest.size(), digits);
  return true;
}

}  // namespace

std::string FormatNumber(NetNumber value, std::string_view format, Tie tie) {
  if (format.empty()) return NumberText(value);
  Prepared p = Prepare(value, tie);
  if (p.number.nan || p.number.infinite) return SpecialText(p.number);
  char letter = 0;
  int digits = -1;
  if (!IsStandard(format, letter, digits)) return Custom(std::move(p), format);
  constexpr int kDefaultDecimals = 2;
  switch (letter) {
    case 'F':
    case 'f':
      return Fixed(std::move(p), digits < 0 ? kDefaultDecimals : digits, false);
    case 'N':
    case 'n':
      return Fixed(std::move(p), digits < 0 ? kDefaultDecimals : digits, true);
    default:
      Unsupported(format, "this standard format");
  }
}

std::string FormatComposite(std::string_view pattern, NetNumber value, Tie tie) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
    if (c == '}') {
      if (!doubled) throw FormatError("format pattern \"" + std::string(pattern) + "\": stray '}'");
      out += '}';
      ++i;
    } else if (c == '{' && doubled) {
      out += '{';
      ++i;
    } else if (c == '{') {
      const std::size_t close = pattern.find('}', i);
      std::string_view item =
          close == std::string_view::npos ? std::string_view{} : pattern.substr(i + 1, close - i - 1);
      const std::size_t colon = item.find(':');
      const std::string_view index = item.substr(0, colon);
      const std::string_view format = colon == std::string_view::npos ? "" : item.substr(colon + 1);
      if (index != "0" || format.find('{') != std::string_view::npos) {
        throw FormatError("format pattern \"" + std::string(pattern) + "\": only {0} and {0:format} items");
      }
      out += FormatNumber(value, format, tie);
      i = close;
    } else {
      out += c;
    }
  }
  return out;
}

std::string NumberText(NetNumber value) {
  Prepared p = Prepare(value, Tie::AwayFromZero);
  if (p.number.nan || p.number.infinite) return SpecialText(p.number);
  if (value.kind() == NetNumber::Kind::Integer) {
    // Integers print every digit; zeros the digits dropped come back.
    std::string out = p.number.negative ? "-" : "";
    if (p.number.digits.empty()) return "0";
    out += p.number.digits.view();
    out.append(static_cast<std::size_t>(p.number.scale) - p.number.digits.size(), '0');
    return out;
  }
  return General(std::move(p.number), p.precision);
}

}  // namespace engine
