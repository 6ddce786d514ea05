#pragma once
// The preference keys of the sound and vibration options: integers, 1 meaning on (muted, for
// the two sound keys); a key never stored reads 0.
inline constexpr const char* kEffectSoundKey = "effectSound";
inline constexpr const char* kBgmSoundKey = "bgmSound";
inline constexpr const char* kVibFlagKey = "vibFlag";
