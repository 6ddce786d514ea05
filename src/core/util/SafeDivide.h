#pragma once
// Division for the fight's ratios: a zero or non-finite divisor gives 0 instead of an infinity
// or NaN that would spread through positions and gauges. The first such divisor of a fight is
// logged; the fight's start re-arms the log line.
#include <cmath>
#include <string>

#include "platform/Log.h"

namespace safedivide {

inline bool& LoggedThisFight() {
  static bool logged = false;
  return logged;
}

}  // namespace safedivide

/// True when `den` may divide; a zero, infinite or NaN one is logged (once a fight) and false.
inline bool UsableDivisor(float den) {
  if (den != 0.0f && std::isfinite(den)) return true;
  if (!safedivide::LoggedThisFight()) {
    safedivide::LoggedThisFight() = true;
    engine::Log::Warning("division by " + std::to_string(den) + " in the fight; taken as 0");
  }
  return false;
}

/// `num / den`, or 0 when `den` is zero, infinite or NaN.
inline float SafeDivide(float num, float den) { return UsableDivisor(den) ? num / den : 0.0f; }

/// Called when a fight starts: its first bad divisor is logged again.
inline void ResetSafeDivideLog() { safedivide::LoggedThisFight() = false; }
