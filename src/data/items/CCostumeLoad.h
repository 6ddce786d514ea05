#pragma once
// The costume table "Item_costume" of the current language: SharedObject2::costumeList with the
// id maps HashTableCos (item id, column 2 here) and HashCosShop (product id).
#include "core/language/LocalTableSetter.h"
#include "data/csv/CSVReader.h"

class CCostumeLoad : public LocalTableSetter {
 public:
  CSVReader reader;

  /// Empties costumeList and reads one CostumeInfo per data row (columns 0 to 23 in field order).
  void SetTabel() override;
};
