#pragma once
// The player's levels of the three fight skills, as the skill-level answer gives them (texts read
// as whole numbers where used).
#include <string>

struct SkillDataInfo {
  static inline std::string m_UpSkillLev = "0";    ///< the jerk
  static inline std::string m_LarSkillLev = "0";   ///< the side attack
  static inline std::string m_DownSkillLev = "0";  ///< the pumping

  static void Reset() { m_UpSkillLev = m_LarSkillLev = m_DownSkillLev = "0"; }
};

/// The levels block of the skill-level answer.
struct MySkillInfo {
  std::string up, lar, down;
};

/// The skill-level answer ("skill_info_ok").
struct SkillInfoOK {
  std::string category;
  std::string res_id;
  MySkillInfo skill_info;
};
