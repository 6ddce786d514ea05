#pragma once
// What the table benchmarks share. A benchmark that counts allocations defines
// TW_BENCH_COUNT_ALLOCATIONS before including this in its one file: the global allocation
// functions are then replaced to count them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <new>

namespace bench {

/// Allocations made so far by the process (when counted).
inline long long gAllocations = 0;

/// The calling thread's CPU time: a shared, busy machine stretches wall time, not this.
struct Clock {
  using duration = std::chrono::nanoseconds;
  using time_point = std::chrono::time_point<Clock, duration>;
  static time_point now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return time_point(duration(static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec));
  }
};

/// Best of `reps` runs of `fn`, in microseconds; `setup` runs untimed before each.
inline double Measure(int reps, const std::function<void()>& setup, const std::function<void()>& fn) {
  double best = 1e300;
  for (int i = 0; i < reps; ++i) {
    if (setup) setup();
    auto t0 = Clock::now();
    fn();
    best = std::min(best, std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  return best;
}

/// The cells of a scaling row, without its line end: n, the time in ms, its ratio to the row before
/// (`prevMs`, 0 for the first row, then updated) and the time per item over `items` in microseconds.
inline void PrintScalingCells(int n, double us, double& prevMs, int items) {
  const double ms = us / 1000;
  char ratio[16] = "-";
  if (prevMs > 0) std::snprintf(ratio, sizeof ratio, "%.2f", ms / prevMs);
  std::printf("%10d %14.3f %10s %14.2f", n, ms, ratio, us / items);
  prevMs = ms;
}

/// One row of a scaling table of `us` for n items (see PrintScalingCells).
inline void PrintScalingRow(int n, double us, double& prevMs) {
  PrintScalingCells(n, us, prevMs, n);
  std::printf("\n");
}

/// The same with the time per item over `items` and one more column, `extra`.
inline void PrintScalingRow(int n, double us, double& prevMs, int items, int extra) {
  PrintScalingCells(n, us, prevMs, items);
  std::printf(" %10d\n", extra);
}

/// What rebuilding a list costs: the best of five timed runs in microseconds of the thread's CPU,
/// and the allocations of one run (0 unless counted).
struct Rebuilt {
  double us = 0;
  long long allocs = 0;
};

/// Runs `rebuild` once untimed (so later runs have old rows to remove), once counted, then five
/// times timed.
inline Rebuilt MeasureRebuild(const std::function<void()>& rebuild) {
  rebuild();
  const long long before = gAllocations;
  rebuild();
  const long long allocs = gAllocations - before;
  return {Measure(5, nullptr, rebuild), allocs};
}

}  // namespace bench

#if defined(TW_BENCH_COUNT_ALLOCATIONS)
void* operator new(std::size_t n) {
  ++bench::gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif
