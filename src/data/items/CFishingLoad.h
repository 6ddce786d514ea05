#pragma once
// The equipment table "Item_equip" of the current language: SharedObject2::equipList with the
// id maps HashTableEquip (item id) and HashEquipShop (product id).
#include "core/language/LocalTableSetter.h"
#include "data/csv/CSVReader.h"

class CFishingLoad : public LocalTableSetter {
 public:
  CSVReader reader;

  /// Empties equipList and reads one EquipInfo per data row (columns 0 to 22 in field order).
  void SetTabel() override;
};
