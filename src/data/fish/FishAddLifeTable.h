#pragma once
// One of the growth tables of hooked fish (see FishGrowthTable).
#include <string>
#include <vector>

#include "data/fish/FishGrowthTable.h"
#include "platform/OptString.h"

/// Life growth by size factor ("Fish_Addlife_Table").
class FishAddLifeTable : public FishGrowthTable {
 public:
  static inline std::vector<AddLifeTableInfo> m_AddLifeInfoList;
  /// Empties the table (tests).
  static void ResetForTests() { m_AddLifeInfoList.clear(); }
  void Start() override { Load("Fish_Addlife_Table", m_AddLifeInfoList); }
  static engine::OptString GetFishAddLifeValue(const std::string& compareValue) {
    return Lookup(m_AddLifeInfoList, compareValue);
  }
};
