#pragma once
// What a my-info grid block stands for, kept on the block so that a click does not depend on the
// list still holding the record.
#include <string>

#include "platform/GameObject.h"

class CPrefabInfo : public engine::Component {
 public:
  std::string mSeq;       ///< issue seq (item blocks only)
  std::string mID;        ///< item id
  std::string mCategory;  ///< part code, "0" to "11"
  std::string EnchantLv;  ///< enchant level (item blocks only)
  int m_ItemType = 0;     ///< 1 an owned item known by seq, 2 a supply known by id
};
