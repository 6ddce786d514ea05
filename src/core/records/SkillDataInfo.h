#pragma once
// The three fight skills' levels as the skill answer last reported them ("1" to "15"), as text.
// Kept here because the item upgrades write them and the my-info screen below them reads them.
// Static for the whole process; never saved.
#include <string>

class SkillDataInfo {
 public:
  static inline std::string m_UpSkillLev;
  static inline std::string m_DownSkillLev;
  static inline std::string m_LarSkillLev;  ///< the side skill

  /// Everything back to the empty text.
  static void Reset() {
    m_UpSkillLev.clear();
    m_DownSkillLev.clear();
    m_LarSkillLev.clear();
  }
};
