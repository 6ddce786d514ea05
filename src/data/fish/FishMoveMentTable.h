#pragma once
// One of the growth tables of hooked fish (see FishGrowthTable).
#include <string>
#include <vector>

#include "data/fish/FishGrowthTable.h"
#include "platform/OptString.h"

/// Move-speed growth by size factor. There is no movement document of its own: it reads the
/// strength table, so both answer alike.
class FishMoveMentTable : public FishGrowthTable {
 public:
  static inline std::vector<AddMoveMentTableInfo> m_AddMoveMenthInfoList;
  /// Empties the table (tests).
  static void ResetForTests() { m_AddMoveMenthInfoList.clear(); }
  void Start() override { Load("Fish_Addstrength_Table", m_AddMoveMenthInfoList); }
  static engine::OptString GetFishAddMoveMentValue(const std::string& compareValue) {
    return Lookup(m_AddMoveMenthInfoList, compareValue);
  }
};
