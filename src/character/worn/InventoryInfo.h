#pragma once
// The capacity line of one inventory category, as the my-info lists show it.
#include <string>

struct InventoryInfo {
  std::string mOccupyInventory;
  std::string mMaxInventory;
  std::string mNextCapacity;
  std::string mNextCurrncy;
  std::string mNextPrice;
  std::string mNextDesc;
};
