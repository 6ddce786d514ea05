#pragma once
// The calendar as the game reads it: only the local day of the year.
#include <chrono>

namespace engine {

/// The day of the year, 1..366, of `when` in the local time zone. Tests pass the moment.
int LocalDayOfYear(std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

}  // namespace engine
