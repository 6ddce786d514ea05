/*
 * Turns a market code into the column of its product ids, 0 being the name column, and reads the
 * table afresh per call.
 */
#include "shop/store/StoreMapping.h"

#include "data/csv/GameTable.h"
#include "platform/Log.h"

int StoreMapping::MarketColumn(const std::string& market) {
  if (market == "G") return 1;
  if (market == "A") return 2;
  engine::Log::Warning("Store ERROR");
  return 0;
}

CSVReader StoreMapping::Read() {
  CSVReader reader;
  gametable::Read(reader, "Store_Mapping");
  return reader;
}
