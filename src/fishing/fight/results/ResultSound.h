#pragma once
// The result screens' rolling sound (loop id 21), stopped by most of their ways out.
namespace resultsound {

inline constexpr unsigned kRollSound = 21;

/// Stops the rolling sound by id; nothing without the sound manager.
void StopRoll();
/// Stops the rolling sound's own audio object; nothing without the sound manager.
void StopRollSource();

}  // namespace resultsound
