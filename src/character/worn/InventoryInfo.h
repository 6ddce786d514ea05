#pragma once
// The capacity line of one inventory category, as the my-info lists show it. Every value starts
// absent; nothing fills the holders' copies yet.
#include "platform/OptString.h"

struct InventoryInfo {
  engine::OptString mOccupyInventory;
  engine::OptString mMaxInventory;
  engine::OptString mNextCapacity;
  engine::OptString mNextCurrncy;  ///< "0" cash, anything else gold
  engine::OptString mNextPrice;
  engine::OptString mNextDesc;
};
