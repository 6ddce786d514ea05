/*
 * Appends four columns per row to static rows, starting at row 0 because there is no header to
 * skip.
 */
#include "data/tables/VibratorData.h"

#include "data/csv/GameTable.h"

void VibratorData::Start() {
  gametable::Read(reader, "VibInfo");
  gametable::ForEachRow(reader, 0, [](const CSVRow& c) { rows_.Add({c[0], c[1], c[2], c[3]}); });
}
