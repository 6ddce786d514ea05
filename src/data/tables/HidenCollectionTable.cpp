/*
 * Refills the static name rows, clearing them first so a second start adds no duplicates.
 */
#include "data/tables/HidenCollectionTable.h"

#include "data/csv/GameTable.h"

void HidenCollectionTable::Start() {
  rows_.Clear();
  gametable::Read(reader, "Hiden_Collection");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) { rows_.Add({c[1]}); });
}
