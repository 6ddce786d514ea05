#pragma once
// The worn supplies as the screens name them (the names hold item ids). Static for the whole
// process; never saved.
#include <string>

#include "character/worn/InventoryInfo.h"

class useSelectInfo {
 public:
  static inline std::string mLineName;
  static inline std::string mLineSeq;
  static inline std::string mLineDur;
  static inline std::string mLineMaxDur;
  static inline std::string mBaitName;
  static inline std::string mBaitSeq;
  static inline std::string mBaitDur;
  static inline std::string mBaitMaxDur;
  static inline std::string mGBaitName;  ///< the ground bait
  static inline std::string mGBaitSeq;
  static inline std::string mGBaitDur;
  static inline std::string mGBaitMaxDur;
  static inline std::string mPanelTempName;
  static inline std::string mTempEquipName;
  static inline std::string mTempSeq;
  static inline InventoryInfo inven;

  /// Empties every text but mTempEquipName.
  static void init();
  /// Everything back to the empty text.
  static void Reset();
};
