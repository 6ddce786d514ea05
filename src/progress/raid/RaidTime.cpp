/*
 * Turns second counts, as numbers or as text, into the countdown label.
 */
#include "progress/raid/RaidTime.h"

#include "platform/NetNumber.h"

namespace raidtime {

std::string TimeText(int seconds) {
  const int minutes = (seconds / 60) % 60;
  const int rest = seconds % 60;
  // C++ remainders keep the sign: -30 gives rest -30.
  if (minutes < 0 || rest < 0) return "0 : 00";
  return std::to_string(minutes) + (rest < 10 ? " : 0" : " : ") + std::to_string(rest);
}

std::string TimeText(std::string_view seconds) {
  if (auto whole = engine::TryParseInt32(seconds)) return TimeText(*whole);
  const float value = Seconds(seconds);
  // The bounds keep the cast within int; NaN fails both comparisons and becomes 0.
  return TimeText(value > -2e9f && value < 2e9f ? static_cast<int>(value) : 0);
}

float Seconds(std::string_view seconds) { return engine::TryParseFloat(seconds).value_or(0); }

}  // namespace raidtime
