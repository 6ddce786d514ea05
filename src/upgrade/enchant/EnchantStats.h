#pragma once
// The enchant answers' numbers: the seven stats in the order both stat grids show them, their
// rounding, and the levels read as whole numbers.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace enchantstats {

struct Stat {
  const char* current;  ///< key of the value now in "cost"
  const char* next;     ///< key of the value after a success
};

/// Stat order; a stat's row label is UI text 122 plus its position.
inline constexpr std::array<Stat, 7> kStats = {{
    {"curr_attack", "next_attack"},
    {"curr_reel_speed", "next_reel_speed"},
    {"curr_tension_recovery", "next_tension_recovery"},
    {"curr_critical", "next_critical"},
    {"curr_gold_inc", "next_gold_inc"},
    {"curr_exp_inc", "next_exp_inc"},
    {"curr_time_enhance", "next_time_enhance"},
}};
inline constexpr int kFirstStatText = 122;

/// A stat value as a decimal number; missing or not a number reads as 0.
double Value(std::string_view text);
/// To the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value);
/// The row's gain label "( +g% )" from `current` to `next`, the percentage in single precision
/// rounded halves to even; "" when `current` is 0 (a gain from nothing has no percentage).
std::string GainLabel(double current, double next);
/// A level that reads as a whole number, else nothing.
std::optional<int> Level(std::string_view text);

}  // namespace enchantstats
