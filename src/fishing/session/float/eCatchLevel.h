#pragma once
// The grade of a catch tap, best first; the last is a miss.
#include <cstdint>

enum class eCatchLevel : std::int32_t {
  eCatchLevel_1 = 0,  ///< within the first catch window
  eCatchLevel_2 = 1,
  eCatchLevel_3 = 2,
  eCatchLevel_4 = 3,
  eCatchLevel_5 = 4,  ///< too early, too late, no bite yet or no float
};
