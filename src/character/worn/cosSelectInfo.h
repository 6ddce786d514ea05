#pragma once
// The worn costume parts (hair, upper, pants, accessory) as the server last reported them, as
// text. Static for the whole process; never saved.
#include <string>

#include "character/worn/InventoryInfo.h"

class cosSelectInfo {
 public:
  static inline std::string mHairName;  ///< item id; "" when none is worn
  static inline std::string mHairSeq;
  static inline std::string mHairDur;
  static inline std::string mHairMaxDur;
  static inline std::string HairEnchantLv;
  static inline std::string m_HairGrade;
  static inline std::string m_HairGrowth;
  static inline std::string m_HairGrowOrEnch;
  static inline std::string m_HairMaxGrow;

  static inline std::string mUpperName;
  static inline std::string mUpperSeq;
  static inline std::string mUpperDur;
  static inline std::string mUpperMaxDur;
  static inline std::string UpperEnchantLv;
  static inline std::string m_UpperGrade;
  static inline std::string m_UpperGrowth;
  static inline std::string m_UpperGrowOrEnch;
  static inline std::string m_UpperMaxGrow;

  static inline std::string mPantsName;
  static inline std::string mPantsSeq;
  static inline std::string mPantsDur;
  static inline std::string mPantsMaxDur;
  static inline std::string PantsEnchantLv;
  static inline std::string m_PantsGrade;
  static inline std::string m_PantsGrowth;
  static inline std::string m_PantsGrowOrEnch;
  static inline std::string m_PantsMaxGrowth;

  static inline std::string mAccessoryName;
  static inline std::string mAccessorySeq;
  static inline std::string mAccessoryDur;
  static inline std::string mAccessoryMaxDur;
  static inline std::string AccessoryEnchantLv;
  static inline std::string m_AccessoryGrade;
  static inline std::string m_AccessoryGrowth;
  static inline std::string m_AccessoryGrowOrEnch;
  static inline std::string m_AccessoryMaxGrow;

  static inline std::string mPanelTempName;
  static inline std::string mTempSeq;
  static inline InventoryInfo inven;

  /// Empties the four parts' ids, issue sequences and durabilities and the pressed slot; the
  /// enchant, grade and growth fields keep their values.
  static void Init();
  /// Everything back to the empty text.
  static void Reset();
};
