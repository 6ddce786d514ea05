/*
 * Appends columns 0 and 1 of each row after the header to the static list.
 */
#include "data/tables/BanWordList.h"

#include "data/csv/GameTable.h"

void BanWordList::Start() {
  gametable::Read(reader, "BanWordList");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) { BanWordlist.push_back({c[0], c[1]}); });
}
