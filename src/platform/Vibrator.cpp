/*
 * Writes each vibrator request to the debug log and appends a matching record to calls, which
 * keeps growing until its owner clears it.
 */
#include "platform/Vibrator.h"

#include "platform/Log.h"

namespace engine {

void LoggingVibrator::Vibrate(const std::vector<long long>& pattern, int repeat) {
  std::string text;
  // The pattern {0, 200} is logged as "0,200"; an empty one leaves the text blank but is still
  // recorded.
  for (long long ms : pattern) text += (text.empty() ? "" : ",") + std::to_string(ms);
  Log::Debug("vibrate pattern " + text + " repeat " + std::to_string(repeat));
  calls.push_back({VibratorCall::Kind::Pattern, pattern, repeat, 0});
}

void LoggingVibrator::Vibrate(long long milliseconds) {
  Log::Debug("vibrate " + std::to_string(milliseconds) + " ms");
  calls.push_back({VibratorCall::Kind::OneShot, {}, -1, milliseconds});
}

void LoggingVibrator::Cancel() {
  Log::Debug("vibrate cancel");
  calls.push_back({VibratorCall::Kind::Cancel, {}, -1, 0});
}

}  // namespace engine
