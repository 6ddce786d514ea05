#pragma once
// One of the growth tables of hooked fish (see FishGrowthTable).
#include <string>
#include <vector>

#include "data/fish/FishGrowthTable.h"
#include "platform/OptString.h"

/// Strength growth by size factor ("Fish_Addstrength_Table").
class FishAddStrengthTable : public FishGrowthTable {
 public:
  static inline std::vector<AddStrengthTableInfo> m_AddStrengthInfoList;
  /// Empties the table (tests).
  static void ResetForTests() { m_AddStrengthInfoList.clear(); }
  void Start() override { Load("Fish_Addstrength_Table", m_AddStrengthInfoList); }
  static engine::OptString GetFishAddStrengthValue(const std::string& compareValue) {
    return Lookup(m_AddStrengthInfoList, compareValue);
  }
};
