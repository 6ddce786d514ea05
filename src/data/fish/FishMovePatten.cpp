/*
 * Rebuilds the static movement rows on each start and finds one by a front-to-back scan on the
 * exact fish type text.
 */
#include "data/fish/FishMovePatten.h"

#include "data/csv/CSVReader.h"
#include "data/csv/GameTable.h"

void FishMovePatten::Start() {
  m_FishMovePattenList.clear();
  CSVReader reader;
  gametable::Read(reader, "Fish_Moving_Pattern");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) {
    // Cells are placed by position, so the member order of FishMovePattenData must follow columns
    // 0 to 4.
    m_FishMovePattenList.push_back({c[0], c[1], c[2], c[3], c[4]});
  });
}

FishMovePattenData FishMovePatten::GetFishMovePattenValueByType(const std::string& fishType) {
  for (const FishMovePattenData& row : m_FishMovePattenList) {
    if (row.m_FishType == fishType) return row;
  }
  return {};
}
