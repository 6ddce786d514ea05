/*
 * Checks the shared random generator for its bounds, its repeatability from a seed and the queue
 * of scripted values that is served ahead of it. The generator is global state, so the fixture
 * seeds it with the same number before and after each test, and tests compare sequences by seeding
 * again and redrawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"

using namespace engine;

namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { Random::Seed(12345); }
  void TearDown() override {
    // Drops the random.seed setting that one test writes, so it cannot steer later tests.
    Settings::Clear();
    Random::Seed(12345);
  }
};

std::vector<int> Draws(int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(Random::Range(0, 1000));
  return out;
}

}  // namespace

TEST_F(RandomTest, IntegerRangesAreHalfOpenAndCoverEveryValue) {
  std::array<int, 10> hits{};
  for (int i = 0; i < 10000; ++i) {
    const int v = Random::Range(0, 10);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 10);
    ++hits[static_cast<std::size_t>(v)];
  }
  for (int h : hits) {
    // 10,000 draws over ten values give about 1,000 hits each with a standard deviation of 30, so
    // these bounds lie five deviations out.
    EXPECT_GT(h, 850);
    EXPECT_LT(h, 1150);
  }
  for (int i = 0; i < 200; ++i) {
    const int v = Random::Range(1, 3);
    EXPECT_TRUE(v == 1 || v == 2) << v;
    const int wide = Random::Range(0, INT_MAX);
    EXPECT_GE(wide, 0);
    EXPECT_LT(wide, INT_MAX);
    const int full = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(full, INT_MAX);
  }
  EXPECT_EQ(Random::Range(5, 5), 5);
  // A reversed integer range gives its first argument, just as the empty range 5 to 5 does.
  EXPECT_EQ(Random::Range(5, 4), 5);
  EXPECT_EQ(Random::Range(7, 8), 7);
}

TEST_F(RandomTest, FloatRangesIncludeBothBounds) {
  float lo = 1;
  float hi = -1;
  for (int i = 0; i < 10000; ++i) {
    const float v = Random::Range(-100.0f, 100.0f);
    ASSERT_GE(v, -100.0f);
    ASSERT_LE(v, 100.0f);
    const float u = Random::Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
    lo = std::min(lo, u);
    hi = std::max(hi, u);
  }
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
  const float reversed = Random::Range(4.0f, 2.0f);
  EXPECT_GE(reversed, 2.0f);
  EXPECT_LE(reversed, 4.0f);
}

TEST_F(RandomTest, SameSeedSameSequenceAndTheSettingSeedsToo) {
  const auto first = Draws(20);
  Random::Seed(12345);
  EXPECT_EQ(Draws(20), first);
  Random::Seed(54321);
  EXPECT_NE(Draws(20), first);

  Settings::Set("random.seed", "12345");
  Random::SeedFromSettings();
  EXPECT_EQ(Draws(20), first);

  Settings::Set("random.seed", "not a number");
  LogCapture cap;
  Random::SeedFromSettings();  // falls back to entropy and says so
  EXPECT_TRUE(cap.Contains("random.seed"));
  EXPECT_TRUE(cap.Contains("random seed "));
}

TEST_F(RandomTest, ScriptedValuesComeFirstWithinTheirRange) {
  LogCapture cap;
  // Each draw takes one entry, whatever its kind. 7.9 is cut to 7 without a warning; 500 is held
  // at 99, since 100 is excluded, and -3 at -1.0, which makes the two warnings.
  Random::Script({42, 0.25, 7.9, 500, -3});
  EXPECT_EQ(Random::Range(0, 100), 42);
  EXPECT_EQ(Random::Value(), 0.25f);
  EXPECT_EQ(Random::Range(0, 100), 7);
  EXPECT_EQ(Random::Range(0, 100), 99);  // held within the range, with a warning
  EXPECT_EQ(Random::Range(-1.0f, 1.0f), -1.0f);
  EXPECT_EQ(cap.Count(LogLevel::Warning, "scripted random value"), 2);

  const auto after = Draws(5);
  Random::Seed(12345);
  EXPECT_EQ(Draws(5), after);  // the generator resumes where it was

  Random::Script({1, 2, 3});
  Random::Seed(12345);  // a new seed drops what was scripted
  EXPECT_EQ(Draws(5), after);
}

TEST_F(RandomTest, ShuffleSwapsEachPositionWithOneDrawnFromTheRest) {
  std::vector<std::string> items{"a", "b", "c", "d"};
  // a b c d becomes c b a d, then c d a b; the last two positions swap with themselves but still
  // use up a value each.
  Random::Script({2, 3, 2, 3});
  Random::Shuffle(items);
  // i=0 swaps with 2, i=1 with 3, i=2 with 2, i=3 with 3.
  EXPECT_EQ(items, (std::vector<std::string>{"c", "d", "a", "b"}));

  std::array<int, 50> numbers{};
  for (int i = 0; i < 50; ++i) numbers[static_cast<std::size_t>(i)] = i;
  Random::Shuffle(numbers);
  // Sorting a copy back to 0 to 49 shows that no element was lost or doubled.
  auto sorted = numbers;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
  EXPECT_FALSE(std::is_sorted(numbers.begin(), numbers.end()));

  std::vector<int> empty;
  Random::Shuffle(empty);
  EXPECT_TRUE(empty.empty());
}
