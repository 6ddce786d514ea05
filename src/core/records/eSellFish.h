#pragma once
// Where a landed fish is being sold from (SharedObject2::status_SellFish).

enum class eSellFish : int {
  Ingame = 0,
  Friend = 1,
  Aqua = 2,
};
