#pragma once
// The request-side state of a fishing round: what was last asked of the game server and what it
// answered. Coarser than the scene's phase (eIngameState) and kept across scene changes.

enum class FishingStateValue : int {
  FISHING_READY = 0,
  FISHING_CASTING = 1,
  FISHING_CATCH_SUCCESS = 2,  ///< never set
  FISHING_CATCH_FAIL = 3,     ///< never set
  FISHING_FIGHTING = 4,
  FISHING_FIGHTING_FAIL = 5,
  FISHING_FIGHTING_SUCCESS = 6,
  FISHING_FIGHTING_RETRY = 7,
  FISHING_LANDING_RELEASE = 8,
  FISHING_NOT_FISHING = 9,  ///< never set
};

/// The value's name as written above ("FISHING_READY", ...); "FISHING_?" outside them.
constexpr const char* FishingStateName(FishingStateValue value) {
  constexpr const char* kNames[] = {"FISHING_READY",
                                    "FISHING_CASTING",
                                    "FISHING_CATCH_SUCCESS",
                                    "FISHING_CATCH_FAIL",
                                    "FISHING_FIGHTING",
                                    "FISHING_FIGHTING_FAIL",
                                    "FISHING_FIGHTING_SUCCESS",
                                    "FISHING_FIGHTING_RETRY",
                                    "FISHING_LANDING_RELEASE",
                                    "FISHING_NOT_FISHING"};
  const int i = static_cast<int>(value);
  return i >= 0 && i < 10 ? kNames[i] : "FISHING_?";
}
