#pragma once
// The worn rod and float as the server last reported them, as text. Static for the whole
// process; never saved.
#include <string>

#include "character/worn/InventoryInfo.h"

class equipSelectInfo {
 public:
  static inline std::string mRodID;  ///< "" when no rod is worn
  static inline std::string mRodSeq;
  static inline std::string mRodDur;
  static inline std::string mRodMaxDur;
  static inline std::string RodEnchantLv;
  static inline std::string m_RodGrade;
  static inline std::string m_RodMaxGrowth;
  static inline std::string m_RodGrowOrEnch;
  static inline std::string m_RodSynthLv;    ///< only the equipment answer itself carries it
  static inline std::string m_FloatSynthLv;  ///< likewise
  static inline std::string mFloatName;      ///< item id of the worn float
  static inline std::string mFloatSeq;
  static inline std::string mFloatDur;
  static inline std::string mFloatMaxDur;
  static inline std::string FloatEnchantLv;
  static inline std::string m_FloatGreade;
  static inline std::string m_FloatMaxGrowth;
  static inline std::string m_FloatGrowOrEnch;
  static inline std::string mPanelTempName;  ///< the worn item whose slot button was pressed last
  static inline std::string mTempSeq;        ///< its issue sequence, for the detail request
  static inline InventoryInfo inven;

  /// Forgets the pressed slot.
  static void init();
  /// Everything back to the empty text.
  static void Reset();
};
