/*
 * Loads aquarium icons into a table shared by all instances; a lookup before the first Start finds
 * an empty string.
 */
#include "data/aquarium/AquaIconTable.h"

#include "data/csv/GameTable.h"

void AquaIconTable::Start() {
  gametable::Read(reader, "aqualium_Icon");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) { rows_.Add({c[0], c[1]}); });
}

std::string AquaIconTable::GetAquaIcon(const std::string& aquaID) {
  const auto row = rows_.Find(aquaID);
  return row ? engine::TextOrEmpty(row->m_AquaIcon) : std::string();
}
