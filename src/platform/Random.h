#pragma once
// The one random source of the process, with the engine's ranges: whole numbers are
// drawn from [min, max), floats from [min, max] with both bounds included.
// Seeded by the setting "random.seed" (else from the system's entropy, logged so a run
// can be repeated) on the first draw, or by tests; tests may also script the results.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

namespace engine {

class Random {
 public:
  /// Restarts the sequence from `seed` and drops scripted values.
  static void Seed(std::uint32_t seed);
  /// Seeds from the setting "random.seed", or from the system's entropy when it is unset
  /// or not a whole number. The first draw does this by itself.
  static void SeedFromSettings();
  /// The next draws return these values in order (each held within that draw's range,
  /// with a warning when it had to be moved); then the generator takes over again.
  static void Script(std::vector<double> values);

  /// A whole number in [minInclusive, maxExclusive); minInclusive, without a draw, when
  /// the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  /// A float between min and max, both included (either order).
  static float Range(float min, float max);
  /// A float in [0, 1], both included.
  static float Value();

  /// Shuffles in place: each position i, from the first, swaps with one drawn from
  /// [i, size). One draw per element.
  template <std::ranges::random_access_range R>
  static void Shuffle(R&& items) {
    auto first = std::ranges::begin(items);
    const auto size = static_cast<int>(std::ranges::size(items));
    for (int i = 0; i < size; ++i) {
      using std::swap;
      swap(first[i], first[Range(i, size)]);
    }
  }
};

}  // namespace engine
