/*
 * Loads the price rows once into static storage; the three getters share the key in column 0 and
 * differ only in the member they pass to TextOf.
 */
#include "data/tables/LocalCashPrice.h"

#include <string>

#include "data/csv/GameTable.h"

void LocalCashPrice::Start() {
  gametable::Read(reader, "Price_Table");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) {
    // The order must follow the members of LocalCashInfo, which puts the prices in columns 2, 4
    // and 6.
    rows_.Add({c[0], c[1], c[2], c[3], c[4], c[5], c[6]});
  });
}

std::string LocalCashPrice::GetiOSPrice(const std::string& cash) {
  return gametable::TextOf(rows_, cash, &LocalCashInfo::iosprice);
}

std::string LocalCashPrice::GetGooglePrice(const std::string& cash) {
  return gametable::TextOf(rows_, cash, &LocalCashInfo::googleprice);
}

std::string LocalCashPrice::GetNstorePrice(const std::string& cash) {
  return gametable::TextOf(rows_, cash, &LocalCashInfo::nstoreprice);
}
