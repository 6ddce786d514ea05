#pragma once
// The navigation buttons' calls on the sound manager of "LoopSoundManager", found by name each
// time, through its named operations.
namespace LoopSounds {

inline constexpr int kIndexBookSound = 4;

/// Stops loop sound `sound`.
void Stop(int sound);
/// Stops every loop sound but the music.
void StopAll();

}  // namespace LoopSounds
