/*
 * Fills and searches row lists that the derived tables pass in; the class holds no rows itself,
 * and a lookup scans from the front.
 */
#include "data/fish/FishGrowthTable.h"

#include "data/csv/CSVReader.h"
#include "data/csv/GameTable.h"

void FishGrowthTable::Load(const std::string& document, std::vector<GrowthTableInfo>& list) {
  // Without this a second start would add the rows twice.
  list.clear();
  CSVReader reader;
  gametable::Read(reader, document);
  gametable::ForEachRow(reader, 1, [&](const CSVRow& c) { list.push_back({c[0], c[1]}); });
}

engine::OptString FishGrowthTable::Lookup(const std::vector<GrowthTableInfo>& list,
                                          const std::string& compareValue) {
  for (const GrowthTableInfo& row : list) {
    // With rows ("1.5", "10") and ("1.5", "20"), the key "1.5" gives "10".
    if (row.m_CompareValue == compareValue) return row.m_GrowValue;
  }
  return std::nullopt;
}
