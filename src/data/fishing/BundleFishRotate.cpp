/*
 * Appends the first four columns of each data row to a static list, which a second start extends.
 */
#include "data/fishing/BundleFishRotate.h"

#include "data/csv/GameTable.h"
#include "platform/NetNumber.h"

void BundleFishRotate::Start() {
  gametable::Read(reader, "Bundle_Fish_Rotate");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) {
    BundleFishlist.push_back({c[0], c[1], c[2], c[3]});
  });
}
