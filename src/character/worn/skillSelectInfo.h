#pragma once
// The worn fight skills as the server last reported them, as text. Static for the whole
// process; never saved.
#include <string>

class skillSelectInfo {
 public:
  static inline std::string mUpSkillName;  ///< item id; "" when none is worn
  static inline std::string mSideSkillName;
  static inline std::string mDownSkillName;
  static inline std::string UpEnchantLv;
  static inline std::string SideEnchantLv;
  static inline std::string DownEnchantLv;

  /// Everything back to the empty text.
  static void Reset() {
    for (std::string* field :
         {&mUpSkillName, &mSideSkillName, &mDownSkillName, &UpEnchantLv, &SideEnchantLv, &DownEnchantLv})
      field->clear();
  }
};
