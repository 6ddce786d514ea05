#pragma once
// What the fish does in its current state: its pull, its sideways speed, the life it regains
// and its movement while the line is held.

struct FishTypeData {
  float m_FishStrength = 0;
  float m_FishMoveMent = 0;
  float m_FishLifeRecovery = 0;
  float m_FishMoveMentInHold = 0;
};
