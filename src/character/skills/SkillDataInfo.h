#pragma once
// The three fight-skill levels from the skill answer, as text. Static for the whole process;
// never saved.
#include <string>

class SkillDataInfo {
 public:
  static inline std::string m_UpSkillLev;    ///< the jerk
  static inline std::string m_LarSkillLev;   ///< the side attack
  static inline std::string m_DownSkillLev;  ///< pumping

  /// Everything back to the empty text.
  static void Reset() {
    m_UpSkillLev.clear();
    m_LarSkillLev.clear();
    m_DownSkillLev.clear();
  }
};
