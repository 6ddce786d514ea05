#pragma once
// The table "Store_Mapping": row 0 a header, then one row per premium-currency button or package
// image, column 0 its name, column 1 its Google Play product id, column 2 its Apple id.
#include <string>

#include "data/csv/CSVReader.h"

class StoreMapping {
 public:
  /// The column of the market code: "G" 1, "A" 2, anything else 0 (logged "Store ERROR").
  static int MarketColumn(const std::string& market);
  /// The table of the current language.
  static CSVReader Read();
};
