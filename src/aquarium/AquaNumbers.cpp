/*
 * Turns number texts into values that can be shown or calculated with, replacing unreadable ones
 * by 0 after a warning. The readers share one process-wide set of logged lines, so a bad text read
 * every frame does not flood the log.
 */
#include "aquarium/AquaNumbers.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/Log.h"
#include "platform/NetNumber.h"

namespace aquanumbers {
namespace {

constexpr double kGoldBound = 9.0e15;

std::set<std::string>& Logged() {
  static std::set<std::string> logged;
  return logged;
}

void LogOnce(std::string_view text, std::string_view what) {
  std::string line = "aquarium: the ";
  line.append(what).append(" \"").append(text).append("\" is not a number; shown as 0");
  // The whole line is the key, so the same bad text in another field is logged again.
  if (Logged().insert(line).second) engine::Log::Warning(line);
}

}  // namespace

float Float(std::string_view text, std::string_view what) {
  const auto value = engine::TryParseFloat(text);
  if (!value || !std::isfinite(*value)) {
    LogOnce(text, what);
    return 0;
  }
  return *value;
}

long long Whole(std::string_view text, std::string_view what) {
  const auto value = engine::TryParseDouble(text);
  if (!value || !std::isfinite(*value)) {
    LogOnce(text, what);
    return 0;
  }
  // Clamping comes before the cast, which is undefined for a double outside the long long range:
  // "1e20" gives 9000000000000000, and "-12.9" gives -12.
  return static_cast<long long>(std::trunc(std::clamp(*value, -kGoldBound, kGoldBound)));
}

int Int(std::string_view text, std::string_view what) {
  const auto value = engine::TryParseInt32(text);
  if (!value) {
    LogOnce(text, what);
    return 0;
  }
  return *value;
}

std::string NoDecimals(double value) { return engine::FormatNumber(value, "F0"); }

float Ratio(float num, float den) { return den != 0 && std::isfinite(den) ? num / den : 0.0f; }

void ResetLog() { Logged().clear(); }

}  // namespace aquanumbers
