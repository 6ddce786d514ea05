/*
 * Serves random numbers from one mt19937 in a process-wide state behind one mutex. A draw takes a
 * queued scripted value first and otherwise uses the generator, which is seeded when first needed.
 * The public methods lock and the helpers expect the lock to be held; the mutex is not recursive,
 * so a helper must not call back into a public method.
 */
#include "platform/Random.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <mutex>
#include <optional>
#include <random>
#include <string>

#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Settings.h"

namespace engine {
namespace {

struct State {
  std::mutex mutex;  // guards engine, seeded and script
  std::mt19937 engine;
  bool seeded = false;
  std::deque<double> script;
};

State& TheState() {
  static State s;
  return s;
}

void SeedLocked(State& s, std::uint32_t seed) {
  s.engine.seed(seed);
  s.seeded = true;
  s.script.clear();
}

void SeedFromSettingsLocked(State& s) {
  if (Settings::Find("random.seed")) {
    // LLONG_MIN as the fallback marks a setting that gave no number; entropy is used then. Other
    // seeds keep their low 32 bits, so -1 becomes 4294967295.
    constexpr long long kBad = LLONG_MIN;
    const long long seed = Settings::GetInt("random.seed", kBad);
    if (seed != kBad) {
      SeedLocked(s, static_cast<std::uint32_t>(seed));
      return;
    }
  }
  const std::uint32_t seed = std::random_device{}();
  Log::Debug("random seed " + std::to_string(seed));
  SeedLocked(s, seed);
}

std::uint32_t Draw(State& s) {
  // Seeding clears the script, but the callers get here only once the script is empty, so no
  // queued value is lost.
  if (!s.seeded) SeedFromSettingsLocked(s);
  return static_cast<std::uint32_t>(s.engine());
}

/// A uniform value in [0, 1], both ends reachable.
double Unit(State& s) { return Draw(s) / 4294967295.0; }

std::optional<double> TakeScripted(State& s) {
  if (s.script.empty()) return std::nullopt;
  const double v = s.script.front();
  s.script.pop_front();
  return v;
}

template <class T>
T HoldWithin(double v, T lo, T hi) {
  // NaN fails both comparisons, so it needs its own test; it becomes lo.
  if (std::isnan(v) || v < lo || v > hi) {
    Log::Warning("scripted random value " + NumberText(v) + " moved into [" + NumberText(lo) + ", " +
                 NumberText(hi) + "]");
    if (std::isnan(v)) return lo;
  }
  return v < lo ? lo : v > hi ? hi : static_cast<T>(v);
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  SeedLocked(s, seed);
}

void Random::SeedFromSettings() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  SeedFromSettingsLocked(s);
}

void Random::Script(std::vector<double> values) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  s.script.assign(values.begin(), values.end());
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  // Rounded down before the bounds check: in Range(0, 3) a scripted 2.9 gives 2, and 3.0 is moved
  // to 2 with a warning.
  if (auto v = TakeScripted(s)) return HoldWithin(std::floor(*v), minInclusive, maxExclusive - 1);
  // Rejection keeps every value equally likely; the span is at most 2^32 - 1.
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // The largest multiple of span within 2^32. For span 6 it is 4294967292, so the top four outputs
  // are drawn again; otherwise 0 to 3 would come up slightly more often.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - (std::uint64_t{1} << 32) % span;
  std::uint64_t x = 0;
  do {
    x = Draw(s);
  } while (x >= limit);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(x % span));
}

float Random::Range(float min, float max) {
  const float lo = std::min(min, max);
  const float hi = std::max(min, max);
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  if (auto v = TakeScripted(s)) return HoldWithin(*v, lo, hi);
  const double v = min + (static_cast<double>(max) - min) * Unit(s);
  // Rounding could land just outside the bounds.
  return std::clamp(static_cast<float>(v), lo, hi);
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
