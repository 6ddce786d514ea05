/*
 * Reads the numbers in enchant answers strictly and turns bad text into 0 or nothing instead of an
 * error.
 */
#include "upgrade/enchant/EnchantStats.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace enchantstats {

double Value(std::string_view text) {
  if (text.empty()) return 0;
  const std::string s(text);
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // The whole text must be consumed, so "12abc" gives 0 rather than 12.
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return 0;
  return v;
}

double RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff > 0.5) return floor + 1;
  if (diff < 0.5) return floor;
  // An exact half: 2.5 stays at 2, 3.5 goes to 4.
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::string GainLabel(double current, double next) {
  const float cur = static_cast<float>(current);
  if (cur == 0.0f) return "";
  // From 40 to 50 this is 25.
  const float gain = (static_cast<float>(next) - cur) / cur * 100.0f;
  const long rounded = static_cast<long>(RoundHalfEven(gain));
  return "( +" + std::to_string(rounded) + "% )";
}

std::optional<int> Level(std::string_view text) {
  int v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // "+3" and "3.5" are refused, "-3" is accepted.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

}  // namespace enchantstats
