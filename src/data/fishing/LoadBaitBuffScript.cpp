/*
 * Appends region, stage and bait triples to the component's own list and checks a triple by
 * scanning it.
 */
#include "data/fishing/LoadBaitBuffScript.h"

#include "data/csv/GameTable.h"
#include "platform/NetNumber.h"

void LoadBaitBuffScript::Start() {
  gametable::Read(reader, "bait_buff_script");
  gametable::ForEachRow(reader, 1, [this](const CSVRow& c) { m_BaitList.push_back({c[0], c[1], c[2]}); });
}

bool LoadBaitBuffScript::IsStageBait(const std::string& regionID, const std::string& stageID,
                                     const std::string& baitID) const {
  for (const BaitBuffData& row : m_BaitList) {
    // Rows (1, 2, A) and (1, 3, B) do not make (1, 2, B) a match.
    if (row.m_RegionID == regionID && row.m_StageID == stageID && row.m_BaitID == baitID) return true;
  }
  return false;
}
