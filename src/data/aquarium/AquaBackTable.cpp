/*
 * Appends one panel record per data row to a list every instance shares.
 */
#include "data/aquarium/AquaBackTable.h"

#include "data/csv/GameTable.h"

void AquaBackTable::Start() {
  gametable::Read(reader, "Aqua_Back_panel");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) { AquaBacklist.push_back({c[0], c[1]}); });
}
