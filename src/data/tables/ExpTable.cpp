/*
 * Keeps the first three columns in static rows, searched by the level as decimal text.
 */
#include "data/tables/ExpTable.h"

#include <string>

#include "data/csv/GameTable.h"

void ExpTable::Start() {
  gametable::Read(reader, "experience_table");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) { rows_.Add({c[0], c[1], c[2]}); });
}

std::string ExpTable::GetMaxExp(int lvl) {
  // Widened before the addition so the largest int cannot overflow; level 5 looks up "6".
  return gametable::TextOf(rows_, std::to_string(static_cast<long long>(lvl) + 1), &ExpInfo::NeedExp);
}
