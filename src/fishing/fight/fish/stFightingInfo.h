#pragma once
// The fight values of the fish being fought.

struct stFightingInfo {
  int m_iRate = 0;  ///< the hooked fish's grade
  float m_fLength = 0;
  float m_fWeight = 0;
  float m_fStrength = 0;        ///< full strength: the health gauge's denominator
  float m_fRemainStrength = 0;  ///< life left; 0 or less means the fish is spent
  int m_iRarity = 0;
  int m_iPatten = 0;
  float m_fSpeed = 0;
  int m_iFireRegist = 0;
  int m_iIceRegist = 0;
  int m_iEarthRegist = 0;
};
