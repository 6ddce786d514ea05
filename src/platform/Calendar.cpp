/*
 * Converts a moment to local time and adds 1 to tm_yday, which counts from 0.
 */
#include "platform/Calendar.h"

#include <ctime>

namespace engine {

int LocalDayOfYear(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_yday + 1;
}

}  // namespace engine
