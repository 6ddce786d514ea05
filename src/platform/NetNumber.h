#pragma once
// Numbers as text, the way the game's original runtime (.NET Framework, invariant culture)
// writes and reads them. This is the one place for number formats and number parsing.
//
// Formatting reproduces .NET Framework, not .NET Core 3.0+: a double is first reduced to
// 15 significant digits (a float to 7), halves away from zero, and a format then rounds
// those digits again, halves away from zero. Hence "0.00" gives 0.125 -> "0.13" and
// 1.005 -> "1.01" (1.00499999999999989... has the 15-digit form 1.00500000000000), and
// the default text of 0.15f * 100 is "15", not the shortest round-trip "15.000001".
// A value that rounds to zero prints without a minus sign ("0" of -0.4 is "0").
#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A number text that is not a number, or a format this engine cannot apply.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// How a format breaks a tie when it drops digits.
enum class Tie {
  AwayFromZero,  ///< .NET's format rule: 12.5 -> "13", 0.125 -> "0.13".
  ToEven,        ///< Math.Round: the exact binary value, halves to even: 2.5 -> "2", 3.5 -> "4".
};

/// A number as .NET formats it: a float keeps 7 significant digits, a double 15,
/// an integer all of them. Built implicitly from any arithmetic value but bool.
class NetNumber {
 public:
  enum class Kind { Float, Double, Integer };

  NetNumber(float v) : kind_(Kind::Float), real_(v) {}
  NetNumber(double v) : kind_(Kind::Double), real_(v) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) NetNumber(T v)
      : kind_(Kind::Integer),
        negative_(v < 0),
        magnitude_(v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v)) {
  }

  Kind kind() const { return kind_; }
  double real() const { return real_; }  ///< Float and Double.
  bool negative() const { return negative_; }
  std::uint64_t magnitude() const { return magnitude_; }  ///< Integer.

 private:
  Kind kind_;
  double real_ = 0;
  bool negative_ = false;
  std::uint64_t magnitude_ = 0;
};

/// value.ToString(format). Custom formats: '0' and '#' digit places, '.' decimal point,
/// ',' groups of three (or, right before the point, a division by 1000), '%' (multiplies
/// by 100 and prints "%"), quoted '...' / "..." and \x literals, any other character as is:
/// "#,0", "0,0", "0.00", "##0.00", "0". Standard formats "F<n>" and "N<n>" (either case,
/// 2 decimals when n is left out). "" gives NumberText(value). NaN and infinities give
/// "NaN", "Infinity", "-Infinity". Throws FormatError for what this engine does not do:
/// ';' sections, exponent formats, per-mille and the other standard letters.
std::string FormatNumber(NetNumber value, std::string_view format, Tie tie = Tie::AwayFromZero);

/// String.Format(pattern, value) with a single argument: "{0}" (NumberText) and
/// "{0:format}" items, "{{" and "}}" for braces, any other text as is: "{0:##0.00}%".
/// For the code's own patterns; throws FormatError on a malformed one. Text from the
/// server or from data goes through ReplaceArg0 (NetText.h) instead.
std::string FormatComposite(std::string_view pattern, NetNumber value, Tie tie = Tie::AwayFromZero);

/// value.ToString(): at most 7 (float) or 15 (double) significant digits, no trailing
/// zeros, "." as the point; exponent form when the digits before the point would exceed
/// that count or the value is below 0.0001: "1E+15", "1.234568E+07", "1E-05". Integers in full.
std::string NumberText(NetNumber value);

/// int.Parse: white space around, one leading '+' or '-', then decimal digits only.
/// "", " ", "1.5", "0x10", "1e3" and values outside int32 fail.
std::optional<std::int32_t> TryParseInt32(std::string_view text);
std::int32_t ParseInt32(std::string_view text);  ///< Throws FormatError on failure.

/// double.Parse(text, InvariantCulture): white space around, one leading sign, digits with
/// ',' group separators before the point, '.', an exponent ("1e-5", "2E+3"); also "NaN",
/// "Infinity", "-Infinity". A value beyond double's range fails, a tiny one gives 0.
std::optional<double> TryParseDouble(std::string_view text);
double ParseDouble(std::string_view text);  ///< Throws FormatError on failure.

/// float.Parse: read as a double, then narrowed; a value beyond float's range fails.
std::optional<float> TryParseFloat(std::string_view text);
float ParseFloat(std::string_view text);  ///< Throws FormatError on failure.

/// bool.Parse: "true" or "false" in any case, with white space (and NUL) around allowed.
std::optional<bool> TryParseBool(std::string_view text);
bool ParseBool(std::string_view text);  ///< Throws FormatError on failure.

}  // namespace engine
