/*
 * Copies the first eight cells of each data row into a shared list, which grows on every load.
 */
#include "data/aquarium/AquaFishMoveParse.h"

#include "data/csv/GameTable.h"

void AquaFishMoveParse::Awake() {
  gametable::Read(reader, "Aqua_pattern");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) {
    fishmovelist.push_back({c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]});
  });
}
