#pragma once
// The fields of an "open_treasure_ok" answer. Its handler reads the answer in place; this names
// what it holds. Every value is text.
#include <string>

struct TreasureItemInfo {
  std::string item_id;
  std::string item_grade;
};

struct TreasureSupplyInfo {
  std::string item_id;
  std::string item_grade;
  std::string gain_qty;  ///< the quantity received
};

struct TreasureOpenOK {
  std::string category;
  std::string treasure;  ///< "item", "gold", "cash" or "supply"
  std::string res_id;
  std::string gold;  ///< the amount, for "gold"
  std::string cash;  ///< the amount, for "cash"
  TreasureItemInfo item_info;
  TreasureSupplyInfo supply_info;
};
