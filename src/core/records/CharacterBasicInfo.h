#pragma once
// The current character's basic values as the server reports them, all texts; empty until the
// basic information has arrived.
#include <string>

struct CharacterBasicInfo {
  std::string gold;  ///< decimal digits
  std::string cash;  ///< decimal digits
  std::string lvl;
  std::string char_id;
  std::string exp;
  std::string m_MaxExp;
  std::string ench;  ///< coupons
};
