#pragma once
// The vibration request passed between the game's own components: lengths in milliseconds and
// the count, each a decimal integer as text, in this member order.
#include <string>

#include "core/util/NJson.h"

struct VibrationRequest {
  std::string vibe;  ///< vibration length
  std::string rest;  ///< pause length
  std::string cnt;   ///< 0: repeat until cancelled; anything else: one single vibration
};
NJSON_RECORD(VibrationRequest, vibe, rest, cnt)
