#pragma once
// The owned-item records the list benchmarks build from: every kind of fill varies with the index.
#include <string>

#include "character/lists/MyItemRecords.h"

namespace bench {

/// Record `i`: rods and floats by turns, record 3 worn.
inline MyItemData OwnedItem(int i) {
  MyItemData d;
  d.m_IssueSeq = std::to_string(1000 + i);
  d.m_ItemID = "A" + std::to_string(i) + "_0_rod_1";
  d.m_Parts = i % 2 ? "0" : "4";
  d.m_CurEquiped = i == 3 ? "Y" : "N";
  d.m_CurDur = std::to_string(i % 10), d.m_MaxDur = "10";
  d.m_ReqLev = std::to_string(i % 30), d.m_ItemGrade = std::to_string(i % 4);
  d.m_EnchantLev = std::to_string(i % 3), d.m_GrowOrEnch = i % 5 ? "E" : "G";
  d.m_Growth = "3", d.m_MaxGrowth = "9", d.m_Synth_lvl = std::to_string(i % 2);
  return d;
}

}  // namespace bench
