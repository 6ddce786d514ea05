#pragma once
// The worn fight-skill items (up, side, down) and the skill list's slot capacity, as text. Static
// for the whole process; never saved. The fishing scene's equip answer names the worn skills and
// its item bar refresh writes their enchant levels; nothing writes the other fields yet.
#include <string>

#include "character/worn/InventoryInfo.h"

class skillSelectInfo {
 public:
  static inline std::string mUpSkillName;  ///< item id, category "9"; "" when none is worn
  static inline std::string mUpSkillSeq;
  static inline std::string mUpSkillDur;
  static inline std::string mUpSkillMaxDur;
  static inline std::string UpEnchantLv;

  static inline std::string mSideSkillName;  ///< category "11"
  static inline std::string mSideSkillSeq;
  static inline std::string mSideSkillDur;
  static inline std::string mSideSkillMaxDur;
  static inline std::string SideEnchantLv;

  static inline std::string mDownSkillName;  ///< category "10"
  static inline std::string mDownSkillSeq;
  static inline std::string mDownSkillDur;
  static inline std::string mDownSkillMaxDur;
  static inline std::string DownEnchantLv;

  static inline std::string mPanelTempName;
  static inline std::string mTempSeq;
  static inline std::string EnchantLv;
  static inline InventoryInfo inven;

  /// Empties the three slots' ids, issue sequences and durabilities and the pressed slot; the
  /// enchant levels, EnchantLv and the capacity keep their values.
  static void Init();
  /// As at process start: every text empty, the capacity absent.
  static void Reset();
};
