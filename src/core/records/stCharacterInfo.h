#pragma once
// The numbers of a created character (login and character creation fill slot 0).
#include "platform/OptString.h"

struct stCharacterInfo {
  engine::OptString m_sCharacterID;
  bool m_bGender = false;
  int m_iLevel = 0;
  float m_iAttack = 0;
  int m_iMagic = 0;
  int m_iControl = 0;
  int m_iHp = 0;
  int m_iLuck = 0;
  int m_iExp = 0;
};
