#pragma once
// The fighting fish's state. Kept here because the session state holds the previous one.

enum class eFightingFishState : int {
  eFightingFishState_None = 0,
  eFightingFishState_Normal = 1,
  eFightingFishState_Grogy = 2,
  eFightingFishState_Rage = 3,
  eFightingFishState_Crazy = 4,
  eFightingFishState_Hide = 5,
};
