#pragma once
// The supply table "Item_supply" and the bait table "Item_Bait" of the current language:
// SharedObject2::useList and baitList with their id maps.
#include <string>

#include "core/language/LocalTableSetter.h"

class CUseLoad : public LocalTableSetter {
 public:
  /// InitFishingLine("Item_supply"), then InitBaitItem("Item_Bait").
  void SetTabel() override;
  /// Empties useList and reads one UseInfo per data row of `document` (columns 0 to 22);
  /// HashTableUse from the item id, HashUseShop from the product id.
  void InitFishingLine(const std::string& document);
  /// Empties baitList and reads one BaitInfo per data row of `document` from its 18 columns
  /// (0 to 13, 34, 35, 56, 57); HashTableBait from the item id, HashBaitShop from column 57.
  void InitBaitItem(const std::string& document);
};
